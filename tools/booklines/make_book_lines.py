#!/usr/bin/env python3
"""Turns the variation tree in openings.txt (WXF notation, Red = Bottom moving
first) into the built-in opening lines of engine/search/booklines.cpp.

Every move is checked against the rules (including the facing Kings); lines
that another line begins, in any orientation, are dropped, so that a load keeps
every built-in line. Usage: make_book_lines.py > lines.txt, then paste the
lines into the array. A developer's aid: the build does not run it."""
import sys

# Board: dict (x,y) -> (side, kind); side 'r' (Bottom) or 'b' (Top). x 1..9, y 1..10.
def initial():
    b = {}
    back = ['R','H','E','A','K','A','E','H','R']
    for i,k in enumerate(back):
        b[(i+1,1)] = ('b',k); b[(i+1,10)] = ('r',k)
    for x in (2,8):
        b[(x,3)] = ('b','C'); b[(x,8)] = ('r','C')
    for x in (1,3,5,7,9):
        b[(x,4)] = ('b','P'); b[(x,7)] = ('r','P')
    return b

def on(x,y): return 1<=x<=9 and 1<=y<=10
def palace(side,x,y):
    return 4<=x<=6 and ((side=='b' and 1<=y<=3) or (side=='r' and 8<=y<=10))
def own_half(side,y): return y<=5 if side=='b' else y>=6

def targets(b, sq):
    side, kind = b[sq]; x,y = sq; out=[]
    fwd = 1 if side=='b' else -1
    def add(t):
        if on(*t) and (t not in b or b[t][0]!=side): out.append(t)
    if kind=='K':
        for dx,dy in ((1,0),(-1,0),(0,1),(0,-1)):
            t=(x+dx,y+dy)
            if palace(side,*t): add(t)
    elif kind=='A':
        for dx,dy in ((1,1),(1,-1),(-1,1),(-1,-1)):
            t=(x+dx,y+dy)
            if palace(side,*t): add(t)
    elif kind=='E':
        for dx,dy in ((2,2),(2,-2),(-2,2),(-2,-2)):
            t=(x+dx,y+dy); eye=(x+dx//2,y+dy//2)
            if on(*t) and own_half(side,t[1]) and eye not in b: add(t)
    elif kind=='H':
        for dx,dy in ((1,2),(-1,2),(1,-2),(-1,-2),(2,1),(2,-1),(-2,1),(-2,-1)):
            leg=(x+(dx//2 if abs(dx)==2 else 0), y+(dy//2 if abs(dy)==2 else 0))
            t=(x+dx,y+dy)
            if on(*t) and leg not in b: add(t)
    elif kind in 'RC':
        for dx,dy in ((1,0),(-1,0),(0,1),(0,-1)):
            t=(x+dx,y+dy); screen=False
            while on(*t):
                if not screen:
                    if t not in b: out.append(t)
                    else:
                        if kind=='R': add(t); break
                        screen=True
                else:
                    if t in b:
                        if b[t][0]!=side: out.append(t)
                        break
                t=(t[0]+dx,t[1]+dy)
    elif kind=='P':
        add((x,y+fwd))
        if not own_half(side,y):
            add((x+1,y)); add((x-1,y))
    return out

def king(b, side):
    for sq,(s,k) in b.items():
        if s==side and k=='K': return sq

def attacked_king(b, side):
    k = king(b, side)
    if k is None: return True
    other = 'r' if side=='b' else 'b'
    for sq,(s,_) in list(b.items()):
        if s==other and k in targets(b,sq): return True
    ok = king(b, other)
    if ok and ok[0]==k[0]:
        lo,hi = sorted((k[1],ok[1]))
        if all((k[0],y) not in b for y in range(lo+1,hi)): return True
    return False

def file_to_x(side, f): return 10-f if side=='r' else f

def parse_wxf(b, side, mv):
    piece = mv[0].upper()
    if piece=='N': piece='H'
    if piece=='B': piece='E'
    sel, op, n = mv[1], mv[2], int(mv[3])
    fwd = 1 if side=='b' else -1
    cands = [sq for sq,(s,k) in b.items() if s==side and k==piece]
    if sel in '+-':
        # tandem: several on a file; front = further forward
        files = {}
        for sq in cands: files.setdefault(sq[0],[]).append(sq)
        col = [v for v in files.values() if len(v)>=2]
        assert len(col)==1, f"tandem ambiguous {mv}"
        v = sorted(col[0], key=lambda s: s[1]*fwd)  # ascending forwardness
        src = v[-1] if sel=='+' else v[0]
    else:
        x = file_to_x(side,int(sel))
        on_file = [sq for sq in cands if sq[0]==x]
        assert len(on_file)>=1, f"no {piece} on file {sel} for {side}: {mv}"
        if len(on_file)>1:
            # pick the one for which the move is legal & unique
            pass
        srcs = on_file
    def dest(src):
        x,y = src
        if piece in 'KRCP':
            if op in '=.': return (file_to_x(side,n), y)
            steps = n if op=='+' else -n
            return (x, y+fwd*steps)
        else:
            tx = file_to_x(side,n)
            dx = abs(tx-x)
            if piece=='H': dy = 2 if dx==1 else 1
            elif piece=='E': dy = 2
            else: dy = 1
            return (tx, y+fwd*dy*(1 if op=='+' else -1))
    options = [src] if sel in '+-' else srcs
    legal=[]
    for src in options:
        t = dest(src)
        if on(*t) and t in targets(b,src): legal.append((src,t))
    assert len(legal)==1, f"move {mv} for {side}: {len(legal)} legal readings"
    return legal[0]

def code(sq): return 'ABCDEFGHI'[sq[0]-1] + str(sq[1]-1)

def play(moves, first='r'):
    b = initial(); side = first; out=''
    for mv in moves:
        src,t = parse_wxf(b, side, mv)
        assert t not in b or b[t][1]!='K', f"{mv} captures a king"
        nb = dict(b); nb[t]=nb.pop(src)
        assert not attacked_king(nb, side), f"{mv} leaves {side}'s king attacked"
        b = nb; out += code(src)+code(t)
        side = 'b' if side=='r' else 'r'
    return out

def book_to_moves(line):
    return [line[i:i+4] for i in range(0,len(line),4)]

def check_book_line(line):
    b = initial()
    def sq(s): return ('ABCDEFGHI'.index(s[0])+1, int(s[1])+1)
    m0 = book_to_moves(line)
    side = b[sq(m0[0][:2])][0]
    for m in m0:
        src,t = sq(m[:2]), sq(m[2:])
        assert src in b and b[src][0]==side, f"{line}: {m} wrong side"
        assert t in targets(b,src), f"{line}: {m} illegal"
        nb=dict(b); nb[t]=nb.pop(src)
        assert not attacked_king(nb, side), f"{line}: {m} self-check"
        b=nb; side = 'b' if side=='r' else 'r'

def transform(m, s):
    def sq(c): return ('ABCDEFGHI'.index(c[0])+1, int(c[1])+1)
    a,b_ = sq(m[:2]), sq(m[2:])
    def t(p):
        x,y=p
        if s&1: x=10-x
        if s&2: y=11-y
        return (x,y)
    return code(t(a))+code(t(b_))

def turn_line(line, s):
    return ''.join(transform(m,s) for m in book_to_moves(line))

def redundant(lines):
    out=[]
    for i,li in enumerate(lines):
        mi = book_to_moves(li)
        for k in range(len(lines)):
            if k==i: continue
            mk = book_to_moves(lines[k])
            if len(mk)<len(mi): continue
            for s in range(4):
                if all(mi[j]==transform(mk[j],s) for j in range(len(mi))):
                    out.append((i,k,s)); break
    return out

def leaves(text):
    """Indented tree: each line holds moves continuing its parent's path."""
    stack=[]  # (indent, moves)
    result=[]
    nodes=[]
    for raw in text.splitlines():
        if not raw.strip() or raw.strip().startswith('#'): continue
        indent = len(raw)-len(raw.lstrip(' '))
        mv = raw.split('#')[0].split()
        while stack and stack[-1][0]>=indent: stack.pop()
        path = (stack[-1][1] if stack else []) + mv
        nodes.append((indent,path))
        stack.append((indent,path))
    for i,(ind,path) in enumerate(nodes):
        is_leaf = not (i+1<len(nodes) and nodes[i+1][0]>ind)
        if is_leaf: result.append(path)
    return result


# The three lines every book of this program opens with, kept verbatim.
FIXED = [
    "H7E7H0G2C6C5B2C2C9A7C0E2B9D8G3G4H9G7G2F4A9B9B0A2B7C7H2G2I9H9I0I1",
    "H7E7H0G2B7C7B2E2H9G7G3G4C6C5A0A1B9A7A1D1F9E8D1D5",
    "H7E7B2E2H9G7H0I2I9H9I0H0H9H3B0C2H3G3H2F2G3F3A0B0B7C7D0E1B9A7H0H6G6G5H6G6G9I7C3C4A9A8B0B6A6A5I3I4",
]
MAX_LINES = 201


def is_prefix(a, b):
    ma, mb = book_to_moves(a), book_to_moves(b)
    if len(ma) > len(mb):
        return False
    return any(all(ma[j] == transform(mb[j], s) for j in range(len(ma))) for s in range(4))


def main():
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    text = open(os.path.join(here, 'openings.txt')).read()
    out = list(FIXED)
    for path in leaves(text):
        line = play(path)
        if any(is_prefix(line, o) for o in out):
            continue
        out = [o for o in out if o in FIXED or not is_prefix(o, line)]
        out.append(line)
    out = out[:MAX_LINES]
    # Every third line of our own is written with Top moving first.
    final = out[:3] + [turn_line(l, 2) if i % 3 == 1 else l for i, l in enumerate(out[3:])]
    for line in final:
        check_book_line(line)
        assert 2 <= len(line) // 4 <= 39, line
    assert not redundant(final)
    for line in final:
        print(line)


if __name__ == '__main__':
    main()
