<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AnalysisText</name>
    <message>
        <source>Red mates in %1</source>
        <translation>红方 %1 步杀</translation>
    </message>
    <message>
        <source>Blue mates in %1</source>
        <translation>蓝方 %1 步杀</translation>
    </message>
</context>
<context>
    <name>BoardState</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ChangesLog</name>
    <message>
        <source>Changes Log: Open.</source>
        <translation>更新日志：已打开。</translation>
    </message>
    <message>
        <source>Changes Log: Error.</source>
        <translation>更新日志：出错。</translation>
    </message>
    <message>
        <source>Changes Log: Not Found.</source>
        <translation>更新日志：未找到。</translation>
    </message>
</context>
<context>
    <name>EngineList</name>
    <message>
        <source>The engines list is not valid JSON: %1 at offset %2.</source>
        <translation>引擎列表不是有效的 JSON：偏移 %2 处%1。</translation>
    </message>
    <message>
        <source>The engines list has no &quot;engines&quot; array.</source>
        <translation>引擎列表中没有“engines”数组。</translation>
    </message>
    <message>
        <source>Engine %1 in the list is not an object.</source>
        <translation>列表中的第 %1 个引擎不是对象。</translation>
    </message>
    <message>
        <source>Engine %1 in the list lacks a name or a path.</source>
        <translation>列表中的第 %1 个引擎缺少名称或路径。</translation>
    </message>
    <message>
        <source>The engine name &quot;%1&quot; appears twice in the list.</source>
        <translation>引擎名称“%1”在列表中出现了两次。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has ranks other than 0 or 1.</source>
        <translation>引擎“%1”的横线编号设置不是 0 或 1。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has options that are not an object.</source>
        <translation>引擎“%1”的选项不是对象。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a value of option &quot;%2&quot; that is not text.</source>
        <translation>引擎“%1”的选项“%2”的值不是文本。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has arguments that are not a list.</source>
        <translation>引擎“%1”的参数不是列表。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has an argument that is not text.</source>
        <translation>引擎“%1”有一个参数不是文本。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a move time that is not a number of milliseconds.</source>
        <translation>引擎“%1”的走棋时间不是毫秒数。</translation>
    </message>
</context>
<context>
    <name>EngineTurn</name>
    <message>
        <source>The engine %1 answered no move.</source>
        <translation>引擎 %1 没有给出着法。</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which is not a legal move here.</source>
        <translation>引擎 %1 给出了 %2，但这在当前局面下不是合法着法。</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>Blue King</source>
        <translation>蓝将</translation>
    </message>
    <message>
        <source>Blue Tank</source>
        <translation>蓝车</translation>
    </message>
    <message>
        <source>Blue Horse</source>
        <translation>蓝马</translation>
    </message>
    <message>
        <source>Blue Cannon</source>
        <translation>蓝砲</translation>
    </message>
    <message>
        <source>Blue Guard</source>
        <translation>蓝士</translation>
    </message>
    <message>
        <source>Blue Elephant</source>
        <translation>蓝象</translation>
    </message>
    <message>
        <source>Blue Soldier</source>
        <translation>蓝卒</translation>
    </message>
    <message>
        <source>Red King</source>
        <translation>红帅</translation>
    </message>
    <message>
        <source>Red Tank</source>
        <translation>红车</translation>
    </message>
    <message>
        <source>Red Horse</source>
        <translation>红马</translation>
    </message>
    <message>
        <source>Red Cannon</source>
        <translation>红炮</translation>
    </message>
    <message>
        <source>Red Guard</source>
        <translation>红仕</translation>
    </message>
    <message>
        <source>Red Elephant</source>
        <translation>红相</translation>
    </message>
    <message>
        <source>Red Soldier</source>
        <translation>红兵</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Beginner</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Club player</source>
        <translation>俱乐部棋手</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Full strength</source>
        <translation>全力</translation>
    </message>
</context>
<context>
    <name>UserDataFolder</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large (over %2 bytes).</source>
        <translation>%1 太大（超过 %2 字节）。</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 不是文本文件。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中国象棋</translation>
    </message>
</context>
<context>
    <name>tavoli::AnalysisPanel</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Nodes/s</source>
        <translation>节点/秒</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>%1 Done.</source>
        <translation>%1 完成。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Paused while the AI thinks.</source>
        <translation>电脑思考时暂停。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝方</translation>
    </message>
    <message>
        <source>%1 to move has no legal move.</source>
        <translation>轮到%1走棋，但已无合法着法。</translation>
    </message>
    <message>
        <source>Analysing, %1 to move.</source>
        <translation>正在分析，轮到%1走棋。</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>变化：%1</translation>
    </message>
    <message>
        <source>Analysing, %1 to move: depth %2, %3, best %4.</source>
        <translation>正在分析，轮到%1走棋：深度 %2，%3，最佳着法 %4。</translation>
    </message>
    <message>
        <source>Who analyses: our own search or one of the engines of Tools &gt; Engines...</source>
        <translation>由谁分析：本程序自己的搜索，或“工具 &gt; 引擎...”中的某个引擎</translation>
    </message>
    <message>
        <source>Our engine</source>
        <translation>本程序引擎</translation>
    </message>
    <message>
        <source>Paused while the game is analysed.</source>
        <translation>分析整局棋时暂停。</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessAbout</name>
    <message>
        <source>About Tavoli Chinese Chess</source>
        <translation>关于 Tavoli 中国象棋</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>构建：</translation>
    </message>
    <message>
        <source>File date:</source>
        <translation>文件日期：</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 &amp;Qt</translation>
    </message>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中国象棋</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessBoard</name>
    <message>
        <source>Blue Goes First...</source>
        <translation>蓝方先走...</translation>
    </message>
    <message>
        <source>Red Goes First...</source>
        <translation>红方先走...</translation>
    </message>
    <message>
        <source>OpenBook Items: %1</source>
        <translation>开局库条目：%1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已选中：%1</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>已停用。</translation>
    </message>
    <message>
        <source>Not Your Turn.</source>
        <translation>还没轮到你。</translation>
    </message>
    <message>
        <source>Killed: %1</source>
        <translation>被吃：%1</translation>
    </message>
    <message>
        <source>Move Repetition: %1.%2-&gt;%3</source>
        <translation>重复着法：%1.%2-&gt;%3</translation>
    </message>
    <message>
        <source>No way for the king to run away!<byte value="xd"/>
<byte value="xd"/>
AI detect death is disabled and Forced-defence is ticked...</source>
        <translation>将帅已无路可逃！<byte value="xd"/>
<byte value="xd"/>
“电脑识别必败局面”已关闭，且勾选了“必须应将”...</translation>
    </message>
    <message>
        <source>The suicide move is not allowed: your king will be captured. </source>
        <translation>不允许送将：你的将帅会被吃掉。</translation>
    </message>
    <message>
        <source>This move does not make any sense.</source>
        <translation>这步棋不成立。</translation>
    </message>
    <message>
        <source>Being Attacked...</source>
        <translation>被将军...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>棋局结束！</translation>
    </message>
    <message>
        <source>Game Over: %1 dies...<byte value="xd"/>
<byte value="xd"/>
%2 wins! </source>
        <translation>棋局结束：%1被吃...<byte value="xd"/>
<byte value="xd"/>
%2胜！</translation>
    </message>
    <message>
        <source>Game Over: %1 Wins!</source>
        <translation>棋局结束：%1胜！</translation>
    </message>
    <message>
        <source>I surrender! You Win! </source>
        <translation>我认输！你赢了！</translation>
    </message>
    <message>
        <source>Game Over: You Win!</source>
        <translation>棋局结束：你赢了！</translation>
    </message>
    <message>
        <source>Hint Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能提示...</translation>
    </message>
    <message>
        <source>Hint N/A: the game is over.</source>
        <translation>无法提示：棋局已结束。</translation>
    </message>
    <message>
        <source>Hint N/A: the AI is to move.</source>
        <translation>无法提示：轮到电脑走棋。</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>正在寻找提示...</translation>
    </message>
    <message>
        <source>Hint N/A: no search finished in time.</source>
        <translation>无法提示：限时内没有完成任何搜索。</translation>
    </message>
    <message>
        <source>Hint: %1 (%2, depth %3)</source>
        <translation>提示：%1（%2，深度 %3）</translation>
    </message>
    <message>
        <source>Please allow me more time!</source>
        <translation>请多给我一点时间！</translation>
    </message>
    <message>
        <source>AI needs more time.</source>
        <translation>电脑需要更多时间。</translation>
    </message>
    <message>
        <source>I Lose. You Win.</source>
        <translation>我输了，你赢了。</translation>
    </message>
    <message>
        <source>I Lose, You Win.</source>
        <translation>我输了，你赢了。</translation>
    </message>
    <message>
        <source>Open Book Move Applies.</source>
        <translation>已走开局库着法。</translation>
    </message>
    <message>
        <source>Hint cancelled.</source>
        <translation>提示已取消。</translation>
    </message>
    <message>
        <source>Chess Board State (*.cbs)</source>
        <translation>象棋棋局 (*.cbs)</translation>
    </message>
    <message>
        <source>File corrupted or Game Board State not Valid!</source>
        <translation>文件已损坏或棋局无效！</translation>
    </message>
    <message>
        <source>Load From *.cbs to current board...</source>
        <translation>从 *.cbs 载入到当前棋盘...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>棋局已载入：%1</translation>
    </message>
    <message>
        <source>Chess State with King dead not Allowed to save.</source>
        <translation>将帅已被吃掉的棋局不能保存。</translation>
    </message>
    <message>
        <source>Save Current Board as *.cbs</source>
        <translation>当前棋局保存为 *.cbs</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>棋局未保存：%1</translation>
    </message>
    <message>
        <source>Save Chess Move History as plain text...</source>
        <translation>棋谱保存为纯文本...</translation>
    </message>
    <message>
        <source>Plain History Text (*.txt)</source>
        <translation>纯文本棋谱 (*.txt)</translation>
    </message>
    <message>
        <source>History Text Not Saved: %1</source>
        <translation>棋谱文本未保存：%1</translation>
    </message>
    <message>
        <source>%1 Saved.</source>
        <translation>%1 已保存。</translation>
    </message>
    <message>
        <source>History Text Saved: %1</source>
        <translation>棋谱文本已保存：%1</translation>
    </message>
    <message>
        <source>Back to Start. Undo N/A.</source>
        <translation>已回到开局，无法悔棋。</translation>
    </message>
    <message>
        <source>Undo Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能悔棋...</translation>
    </message>
    <message>
        <source>Too many Undo-s. Sorry</source>
        <translation>悔棋次数太多了，抱歉</translation>
    </message>
    <message>
        <source>Only Maximum 3 UnDOs Per Game.</source>
        <translation>每局最多只能悔棋 3 次。</translation>
    </message>
    <message>
        <source>You Have Used %1 UnDO (%2 Left).</source>
        <translation>你已悔棋 %1 次（还剩 %2 次）。</translation>
    </message>
    <message>
        <source>Undo: %1 Ply.</source>
        <translation>悔棋：%1 步。</translation>
    </message>
    <message>
        <source>Undo Limit Reset.</source>
        <translation>悔棋次数已重置。</translation>
    </message>
    <message>
        <source>Reverse Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能翻转棋局...</translation>
    </message>
    <message>
        <source>Reverse Disabled When Game Disabled...</source>
        <translation>棋局停用时不能翻转棋局...</translation>
    </message>
    <message>
        <source>Reverse Disabled When The Game is Over.</source>
        <translation>棋局已结束，不能翻转。</translation>
    </message>
    <message>
        <source>Portable Game Notation (*.pgn)</source>
        <translation>PGN 棋谱 (*.pgn)</translation>
    </message>
    <message>
        <source>Save the game as PGN</source>
        <translation>棋局保存为 PGN</translation>
    </message>
    <message>
        <source>PGN Not Saved: %1</source>
        <translation>PGN 未保存：%1</translation>
    </message>
    <message>
        <source>PGN Saved: %1</source>
        <translation>PGN 已保存：%1</translation>
    </message>
    <message>
        <source>Open a PGN game</source>
        <translation>打开 PGN 棋局</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>PGN Not Opened: %1</source>
        <translation>PGN 未打开：%1</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>it is larger than 16 MB.</source>
        <translation>文件大于 16 MB。</translation>
    </message>
    <message>
        <source>%1. %2 - %3, %4 (%5 moves, %6)</source>
        <translation>%1. %2 - %3，%4（%5 回合，%6）</translation>
    </message>
    <message>
        <source>The file holds %1 games. Which one?</source>
        <translation>文件中有 %1 局棋。要打开哪一局？</translation>
    </message>
    <message>
        <source>PGN Opened: %1 (%2 plies)</source>
        <translation>PGN 已打开：%1（%2 步）</translation>
    </message>
    <message>
        <source>Position Copied: %1</source>
        <translation>局面已复制：%1</translation>
    </message>
    <message>
        <source>The pasted position cannot start a game: %1.</source>
        <translation>粘贴的局面无法开局：%1。</translation>
    </message>
    <message>
        <source>Position Not Pasted: %1</source>
        <translation>局面未粘贴：%1</translation>
    </message>
    <message>
        <source>Position Pasted: %1</source>
        <translation>局面已粘贴：%1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝方</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>moves %1–%2</source>
        <translation>第 %1–%2 步</translation>
    </message>
    <message>
        <source>%1 loses: perpetual check (%2).</source>
        <translation>%1负：长将（%2）。</translation>
    </message>
    <message>
        <source>%1 loses: perpetual chase (%2).</source>
        <translation>%1负：长捉（%2）。</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and both sides forced it (%1).</source>
        <translation>和棋：局面重复三次，双方都有违例（%1）。</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and neither side forced it (%1).</source>
        <translation>和棋：局面重复三次，双方都没有违例（%1）。</translation>
    </message>
    <message>
        <source>Draw: %1 moves by each side without a capture (%2).</source>
        <translation>和棋：双方各走 %1 步未吃子（%2）。</translation>
    </message>
    <message>
        <source>Game Over: %1</source>
        <translation>棋局结束：%1</translation>
    </message>
    <message>
        <source>Warning: %1 repeats by %2 (%3); once more and %1 loses.</source>
        <translation>警告：%1%2造成重复（%3）；再重复一次%1就判负。</translation>
    </message>
    <message>
        <source>perpetual check</source>
        <translation>长将</translation>
    </message>
    <message>
        <source>perpetual chase</source>
        <translation>长捉</translation>
    </message>
    <message>
        <source>Thinking proceeding...</source>
        <translation>正在思考...</translation>
    </message>
    <message>
        <source>Think</source>
        <translation>思考</translation>
    </message>
    <message>
        <source>Red is Amlost Equal to Blue.</source>
        <translation>红蓝双方大致均势。</translation>
    </message>
    <message>
        <source>[%1] Red seems better than Blue: %2</source>
        <translation>[%1] 红方似乎优于蓝方：%2</translation>
    </message>
    <message>
        <source>[%1] Blue seems better than Red: %2</source>
        <translation>[%1] 蓝方似乎优于红方：%2</translation>
    </message>
    <message>
        <source>Board Images: %1</source>
        <translation>棋盘图案：%1</translation>
    </message>
    <message>
        <source>Board Image Not Supported: Only BMP or JPEG: %1</source>
        <translation>不支持的棋盘图片（仅支持 BMP 或 JPEG）：%1</translation>
    </message>
    <message>
        <source>Board Image Not Readable: %1</source>
        <translation>无法读取棋盘图片：%1</translation>
    </message>
    <message>
        <source>Board Image Loaded: %1</source>
        <translation>棋盘图片已载入：%1</translation>
    </message>
    <message>
        <source>%1 is asked to move now.</source>
        <translation>已要求 %1 立即走棋。</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 正在思考...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在启动 %1...</translation>
    </message>
    <message>
        <source>%1: depth %2</source>
        <translation>%1：深度 %2</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which this board cannot play.</source>
        <translation>引擎 %1 给出了 %2，但这个棋盘上无法走这步棋。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The engine stopped the game.</source>
        <translation>引擎中止了棋局。</translation>
    </message>
    <message>
        <source>Default: White</source>
        <translation>默认：白色</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>默认：木纹</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessTools</name>
    <message>
        <source>(No tools: click the Tools button to add some)</source>
        <translation>（没有工具：点击“工具”按钮添加）</translation>
    </message>
    <message>
        <source>The tools list was not saved. %1</source>
        <translation>工具列表未保存。%1</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started: %2</source>
        <translation>无法启动工具“%1”：%2</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; was not found: %2</source>
        <translation>找不到工具“%1”：%2</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessToolsDialog</name>
    <message>
        <source>External Tools</source>
        <translation>外部工具</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Program, document or address</source>
        <translation>程序、文档或网址</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Programs are run; documents and web addresses open with the desktop&apos;s handler.</source>
        <translation>程序会直接运行；文档和网址用桌面的默认程序打开。</translation>
    </message>
    <message>
        <source>Choose a program or document</source>
        <translation>选择程序或文档</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Row %1 has a path but no caption.</source>
        <translation>第 %1 行有路径，但没有标题。</translation>
    </message>
    <message>
        <source>Row %1 has a caption but no path.</source>
        <translation>第 %1 行有标题，但没有路径。</translation>
    </message>
    <message>
        <source>The caption in row %1 holds &quot;=&quot;, which the list uses to end a caption.</source>
        <translation>第 %1 行的标题含有“=”，而列表用它来标记标题的结尾。</translation>
    </message>
    <message>
        <source>The caption in row %1 starts with &quot;#&quot; or &quot;;&quot;, which mark comments in the list.</source>
        <translation>第 %1 行的标题以“#”或“;”开头，而列表用它们来标记注释。</translation>
    </message>
</context>
<context>
    <name>tavoli::EnginePlayers</name>
    <message>
        <source>The engine %1 is no longer listed; our AI plays its side.</source>
        <translation>引擎 %1 已不在列表中；改由本程序的电脑走这一方。</translation>
    </message>
    <message>
        <source>The engines list cannot be read (%1); our AI plays the side of %2.</source>
        <translation>无法读取引擎列表（%1）；改由本程序的电脑代替 %2 走棋。</translation>
    </message>
    <message>
        <source>No engines listed (Tools &gt; Engines...)</source>
        <translation>没有已添加的引擎（工具 &gt; 引擎...）</translation>
    </message>
    <message>
        <source>Player-1: %1</source>
        <translation>棋手 1：%1</translation>
    </message>
    <message>
        <source>Player-2: %1</source>
        <translation>棋手 2：%1</translation>
    </message>
</context>
<context>
    <name>tavoli::EnginesDialog</name>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>0 to 9 (central cannon: h2e2)</source>
        <translation>0 到 9（中炮：h2e2）</translation>
    </message>
    <message>
        <source>1 to 10 (central cannon: h3e3)</source>
        <translation>1 到 10（中炮：h3e3）</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source>Ranks:</source>
        <translation>横线编号：</translation>
    </message>
    <message>
        <source>Add a UCI Xiangqi Engine</source>
        <translation>添加 UCI 象棋引擎</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Asking %1 for a move to learn how it numbers ranks...</source>
        <translation>正在让 %1 走一步，以了解它如何给横线编号...</translation>
    </message>
    <message>
        <source>%1 was added. Its move did not show how it numbers ranks, so 0 to 9 is assumed; change it if its moves are refused.</source>
        <translation>已添加 %1。从它的着法看不出它如何给横线编号，因此假定为 0 到 9；如果它的着法被拒绝，请修改此项。</translation>
    </message>
    <message>
        <source>%1 was added; it numbers ranks %2.</source>
        <translation>已添加 %1；它的横线编号为 %2。</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 到 9</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 到 10</translation>
    </message>
    <message>
        <source>The options cannot be read: %1</source>
        <translation>无法读取选项：%1</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在启动 %1...</translation>
    </message>
    <message>
        <source>Reading the options of %1...</source>
        <translation>正在读取 %1 的选项...</translation>
    </message>
    <message>
        <source>(an action, no value)</source>
        <translation>（操作，没有值）</translation>
    </message>
    <message>
        <source>Given to the program when it starts; quote an argument that holds spaces.</source>
        <translation>启动程序时传给它的参数；含空格的参数请加引号。</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>The Level&apos;s seconds</source>
        <translation>按级别的秒数</translation>
    </message>
    <message>
        <source>How long the engine thinks a move when it plays a side.</source>
        <translation>引擎执一方对弈时每步的思考时间。</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Move time:</source>
        <translation>每步时间：</translation>
    </message>
</context>
<context>
    <name>tavoli::EvaluationGraph</name>
    <message>
        <source>Tools &gt; Analyse Game draws the evaluation here.</source>
        <translation>“工具 &gt; 分析棋局”会在这里画出局势评估。</translation>
    </message>
    <message>
        <source>After move %1: %2 %3</source>
        <translation>第 %1 步后：%2 %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>开局：%1</translation>
    </message>
</context>
<context>
    <name>tavoli::GameAnalysisDock</name>
    <message>
        <source>Evaluation Graph</source>
        <translation>局势曲线</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the game analysis; the game is left as it is.</source>
        <translation>停止分析棋局；棋局保持不变。</translation>
    </message>
    <message>
        <source>Game analysis refused while the AI thinks.</source>
        <translation>电脑思考时不能分析棋局。</translation>
    </message>
    <message>
        <source>No move to analyse yet.</source>
        <translation>还没有可以分析的着法。</translation>
    </message>
    <message>
        <source>The game is being analysed already.</source>
        <translation>棋局已经在分析中。</translation>
    </message>
    <message numerus="yes">
        <source>Analysing the game: %n position(s) at depth %1.</source>
        <translation>
            <numerusform>正在分析棋局：%n 个局面，深度 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Game analysis cancelled; the game is as it was.</source>
        <translation>已取消分析棋局；棋局保持原样。</translation>
    </message>
    <message>
        <source>Analysis paused while the AI thinks</source>
        <translation>电脑思考时分析暂停</translation>
    </message>
    <message>
        <source>Analysing the game: %v of %m</source>
        <translation>正在分析棋局：%v / %m</translation>
    </message>
    <message>
        <source>Game analysed. %1</source>
        <translation>棋局分析完毕。%1</translation>
    </message>
    <message>
        <source>%1: %2 ??, %3 ?, %4 ?!</source>
        <translation>%1：%2 ??，%3 ?，%4 ?!</translation>
    </message>
    <message>
        <source>Depth %1. %2; %3.</source>
        <translation>深度 %1。%2；%3。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝方</translation>
    </message>
</context>
<context>
    <name>tavoli::GameReview</name>
    <message>
        <source>Reviewing the game: End returns to it.</source>
        <translation>正在复盘：按 End 返回棋局。</translation>
    </message>
    <message>
        <source>The board shows move %1 of %2. Press End to return to the game.</source>
        <translation>棋盘显示的是第 %1 步（共 %2 步）。按 End 返回棋局。</translation>
    </message>
</context>
<context>
    <name>tavoli::InfoPanelMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation>导出为文本文件(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print or Save as PDF...</source>
        <translation>打印或保存为 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Export the information panel</source>
        <translation>导出信息面板</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>无法导出到 %1：%2</translation>
    </message>
    <message>
        <source>Print the information panel</source>
        <translation>打印信息面板</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Information panel font</source>
        <translation>信息面板字体</translation>
    </message>
    <message>
        <source>The information panel&apos;s options were not saved. %1</source>
        <translation>信息面板的选项未保存。%1</translation>
    </message>
</context>
<context>
    <name>tavoli::RecentFiles</name>
    <message>
        <source>(No recent files)</source>
        <translation>（没有最近打开的文件）</translation>
    </message>
</context>
<context>
    <name>tavoli::TMainForm</name>
    <message>
        <source>Right Click for more options</source>
        <translation>右键单击可打开更多选项</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路径：%1</translation>
    </message>
    <message>
        <source>Version: %1:%2</source>
        <translation>版本：%1:%2</translation>
    </message>
    <message>
        <source>Product: Tavoli Chinese Chess</source>
        <translation>产品：Tavoli 中国象棋</translation>
    </message>
    <message>
        <source>Application Timestamp: %1</source>
        <translation>程序时间戳：%1</translation>
    </message>
    <message>
        <source>Recent Files Not Read: %1</source>
        <translation>未能读取最近文件列表：%1</translation>
    </message>
    <message>
        <source>Tool Started: %1</source>
        <translation>工具已启动：%1</translation>
    </message>
    <message>
        <source>Tool Not Started: %1</source>
        <translation>工具未能启动：%1</translation>
    </message>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中国象棋</translation>
    </message>
    <message>
        <source>%1 [RELEASE]</source>
        <extracomment>The window&apos;s caption: the program&apos;s title, then the open game&apos;s file when there is one.</extracomment>
        <translation>%1 [正式版]</translation>
    </message>
    <message>
        <source>%1 [RELEASE] %2</source>
        <translation>%1 [正式版] %2</translation>
    </message>
    <message>
        <source>Would you really want to say Good Bye ?</source>
        <translation>真的要退出吗？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>载入棋局(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Current Game</source>
        <translation>保存当前棋局(&amp;A)</translation>
    </message>
    <message>
        <source>Save Current Game As</source>
        <translation>当前棋局另存为</translation>
    </message>
    <message>
        <source>&amp;Save History Plain Text</source>
        <translation>棋谱保存为纯文本(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open PGN...</source>
        <translation>打开 PGN(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Game as &amp;PGN...</source>
        <translation>棋局保存为 PGN(&amp;P)...</translation>
    </message>
    <message>
        <source>Save Current OpenBook As</source>
        <translation>当前开局库另存为</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>翻转棋局(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy Position (FEN)</source>
        <translation>复制局面 (FEN)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Position (FEN)</source>
        <translation>粘贴局面 (FEN)(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Hint (H)</source>
        <translation>提示 (H)</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>自动走棋(&amp;A)</translation>
    </message>
    <message>
        <source>When both sides are played by the AI, each move follows the last by itself.</source>
        <translation>双方都由电脑走时，一步走完自动接着走下一步。</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>级别(&amp;L)</translation>
    </message>
    <message>
        <source>Seconds the AI thinks per move. Longer levels play stronger only with &quot;Play the deepest search&apos;s move&quot; on (Configurations, AI Options).</source>
        <translation>电脑每步思考的秒数。只有打开“走最深一次搜索的着法”（设置，电脑选项）时，时间越长棋力才越强。</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>棋力(&amp;T)</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>电脑下棋的水平，从陪初学者练习到全力以赴。</translation>
    </message>
    <message>
        <source>&amp;Side</source>
        <translation>对局双方(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Upper-Side (North)</source>
        <translation>上方（北）(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Lower-Side (South)</source>
        <translation>下方（南）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reverse Both</source>
        <translation>双方对调(&amp;R)</translation>
    </message>
    <message>
        <source>Chess Images</source>
        <translation>棋子图案</translation>
    </message>
    <message>
        <source>Swap Images</source>
        <translation>交换图案</translation>
    </message>
    <message>
        <source>Board Images</source>
        <translation>棋盘图案</translation>
    </message>
    <message>
        <source>Reset AI Parameters</source>
        <translation>重置电脑参数</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Alway on top</source>
        <translation>窗口置顶(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Semi-transparency</source>
        <translation>半透明(&amp;S)</translation>
    </message>
    <message>
        <source>Analysis &amp;Panel</source>
        <translation>分析面板(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Engines...</source>
        <translation>引擎(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Configurations</source>
        <translation>设置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;What is this?</source>
        <translation>这是什么？(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Visit website</source>
        <translation>访问网站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check Update</source>
        <translation>检查更新(&amp;C)</translation>
    </message>
    <message>
        <source>Changes &amp;Log</source>
        <translation>更新日志(&amp;L)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;AI</source>
        <translation>电脑(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Human</source>
        <translation>玩家(&amp;H)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新局</translation>
    </message>
    <message>
        <source>Open / Recent</source>
        <translation>打开 / 最近的棋局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Think</source>
        <translation>思考</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐助</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Previous Move (Left)</source>
        <translation>上一步（←）</translation>
    </message>
    <message>
        <source>Next Move (Right)</source>
        <translation>下一步（→）</translation>
    </message>
    <message>
        <source>Default: White</source>
        <translation>默认：白色</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>默认：木纹</translation>
    </message>
    <message>
        <source>Save as Plain text</source>
        <translation>保存为纯文本</translation>
    </message>
    <message>
        <source>View as openbook format</source>
        <translation>以开局库格式显示</translation>
    </message>
    <message>
        <source>View as human&apos;s language</source>
        <translation>以文字描述显示</translation>
    </message>
    <message>
        <source>Copy To ClipBoard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>New Game Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能开新局...</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>重新开始吗？</translation>
    </message>
    <message>
        <source>New Game.</source>
        <translation>新局。</translation>
    </message>
    <message>
        <source>Load Game Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能载入棋局...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>棋局已载入：%1</translation>
    </message>
    <message>
        <source>Open PGN Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能打开 PGN...</translation>
    </message>
    <message>
        <source>Paste Position Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能粘贴局面...</translation>
    </message>
    <message>
        <source>Recent Files Not Saved: %1</source>
        <translation>未能保存最近文件列表：%1</translation>
    </message>
    <message>
        <source>File Open Error: %1</source>
        <translation>文件打开错误：%1</translation>
    </message>
    <message>
        <source>Save Before Loading Another Game?</source>
        <translation>载入其他棋局前先保存吗？</translation>
    </message>
    <message>
        <source>Game Error: %1</source>
        <translation>棋局错误：%1</translation>
    </message>
    <message>
        <source>Game Saved: %1</source>
        <translation>棋局已保存：%1</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>棋局未保存：%1</translation>
    </message>
    <message>
        <source>It is a new Game!</source>
        <translation>这是一局新棋！</translation>
    </message>
    <message>
        <source>Empty Game History.</source>
        <translation>棋谱是空的。</translation>
    </message>
    <message>
        <source>Redo Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能重做...</translation>
    </message>
    <message>
        <source>Redo Applies.</source>
        <translation>已重做。</translation>
    </message>
    <message>
        <source>Redo N/A.</source>
        <translation>没有可重做的着法。</translation>
    </message>
    <message>
        <source>Disabled When AI is Thinking...</source>
        <translation>电脑思考时不可用...</translation>
    </message>
    <message>
        <source>Auto Play: On.</source>
        <translation>自动走棋：开。</translation>
    </message>
    <message>
        <source>Auto Play: Off.</source>
        <translation>自动走棋：关。</translation>
    </message>
    <message>
        <source>Level (Seconds) = %1</source>
        <translation>级别（秒）= %1</translation>
    </message>
    <message>
        <source>Strength = %1 (%2)</source>
        <translation>棋力 = %1（%2）</translation>
    </message>
    <message>
        <source>Player-1: AI</source>
        <translation>棋手 1：电脑</translation>
    </message>
    <message>
        <source>Player-1: Human</source>
        <translation>棋手 1：玩家</translation>
    </message>
    <message>
        <source>Player-2: AI</source>
        <translation>棋手 2：电脑</translation>
    </message>
    <message>
        <source>Player-2: Human</source>
        <translation>棋手 2：玩家</translation>
    </message>
    <message>
        <source>Player Interfaces Reversed.</source>
        <translation>双方已对调。</translation>
    </message>
    <message>
        <source>Chess Images Swaped: Red &lt;--&gt; Blue.</source>
        <translation>棋子图案已交换：红 &lt;--&gt; 蓝。</translation>
    </message>
    <message>
        <source>Open Book not loaded.</source>
        <translation>开局库未载入。</translation>
    </message>
    <message>
        <source>Save the current database as...</source>
        <translation>当前开局库另存为...</translation>
    </message>
    <message>
        <source>OpenBook (*.DAT);;All Files (*.*)</source>
        <translation>开局库 (*.DAT);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>OpenBook Saved: %1</source>
        <translation>开局库已保存：%1</translation>
    </message>
    <message>
        <source>OpenBook Not Saved: %1 (%2)</source>
        <translation>开局库未保存：%1（%2）</translation>
    </message>
    <message>
        <source>Reset Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能重置...</translation>
    </message>
    <message>
        <source>Reset Disabled When Game Disabled...</source>
        <translation>棋局停用时不能重置...</translation>
    </message>
    <message>
        <source>Reset Disabled When The Game is Over.</source>
        <translation>棋局已结束，不能重置。</translation>
    </message>
    <message>
        <source>Reset AI Parameters to Default?</source>
        <translation>把电脑参数恢复为默认值吗？</translation>
    </message>
    <message>
        <source>AI Parameters Reset.</source>
        <translation>电脑参数已重置。</translation>
    </message>
    <message>
        <source>Database Items: %1 Loaded.</source>
        <translation>开局库：已载入 %1 条。</translation>
    </message>
    <message>
        <source>Open Book Disabled.</source>
        <translation>开局库已停用。</translation>
    </message>
    <message>
        <source>Website: This build has no web site; see the guide above.</source>
        <translation>网站：此版本没有网站，请参阅上方的指南。</translation>
    </message>
    <message>
        <source>Tools List Not Read: %1</source>
        <translation>未能读取工具列表：%1</translation>
    </message>
    <message>
        <source>The engines list cannot be read, so it is left as it is.
%1</source>
        <translation>无法读取引擎列表，因此保持原样。
%1</translation>
    </message>
    <message>
        <source>The engines list cannot be saved.
%1</source>
        <translation>无法保存引擎列表。
%1</translation>
    </message>
    <message>
        <source>Donate: This build has no donation page.</source>
        <translation>捐助：此版本没有捐助页面。</translation>
    </message>
    <message>
        <source>Exit Game Disabled When AI is Thinking...</source>
        <translation>电脑思考时不能退出...</translation>
    </message>
    <message>
        <source>Analyse &amp;Game...</source>
        <translation>分析棋局(&amp;G)...</translation>
    </message>
    <message>
        <source>Search every position of the game to which depth?</source>
        <translation>要把棋局的每个局面搜索到多深？</translation>
    </message>
    <message>
        <source>Depth 6 (a few minutes for a long game)</source>
        <translation>深度 6（长局需要几分钟）</translation>
    </message>
    <message>
        <source>Depth 4 (quick)</source>
        <translation>深度 4（快）</translation>
    </message>
    <message>
        <source>Depth 8 (slow)</source>
        <translation>深度 8（慢）</translation>
    </message>
</context>
<context>
    <name>tavoli::TPagesDlg</name>
    <message>
        <source>Which engine plays this side when it is the computer&apos;s.</source>
        <translation>电脑执这一方时由哪个引擎下棋。</translation>
    </message>
    <message>
        <source>Our AI</source>
        <translation>本程序的 AI</translation>
    </message>
    <message>
        <source>%1 (not listed)</source>
        <translation>%1（不在列表中）</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Value valid from 150 to 255</source>
        <translation>有效值为 150 到 255</translation>
    </message>
    <message>
        <source>Check Update When Program Loads</source>
        <translation>程序启动时检查更新</translation>
    </message>
    <message>
        <source>Address of the update text: one line of version, download address and note</source>
        <translation>更新信息文本的地址：一行内容，依次为版本、下载地址和说明</translation>
    </message>
    <message>
        <source>Show Information Window</source>
        <translation>显示信息窗口</translation>
    </message>
    <message>
        <source>Allow Multiple Application</source>
        <translation>允许同时运行多个实例</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Width x height of the window in pixels, such as 1200x900; empty for the classic size. The window remembers the size you leave it at.</source>
        <translation>窗口的宽 x 高（像素），例如 1200x900；留空则为经典大小。窗口会记住你最后调整的大小。</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>AI Detect Death</source>
        <translation>电脑识别必败局面</translation>
    </message>
    <message>
        <source>Upper-side Player First the Next New Game</source>
        <translation>下一局由上方先走</translation>
    </message>
    <message>
        <source>Forced defence</source>
        <translation>必须应将</translation>
    </message>
    <message>
        <source>Invalid Move Message (Forced Defence)</source>
        <translation>违例着法提示（必须应将）</translation>
    </message>
    <message>
        <source>Show where a picked-up piece may go</source>
        <translation>显示拿起的棋子可走的位置</translation>
    </message>
    <message>
        <source>Red glow around a King in check</source>
        <translation>被将军的将帅周围显示红光</translation>
    </message>
    <message>
        <source>File numbers above and below the board</source>
        <translation>在棋盘上下方显示路数</translation>
    </message>
    <message>
        <source>Auto play: the AI plays on when both sides are its own</source>
        <translation>自动走棋：双方都由电脑走时连续走棋</translation>
    </message>
    <message>
        <source>Asian rules</source>
        <translation>亚洲规则</translation>
    </message>
    <message>
        <source>Warn only</source>
        <translation>仅警告</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Moves by each side without a capture after which the game is drawn (0: no limit).</source>
        <translation>双方各走这么多步仍无吃子即判和（0：不限）。</translation>
    </message>
    <message>
        <source>Words: piece and squares</source>
        <translation>文字：棋子和位置</translation>
    </message>
    <message>
        <source>WXF (C2.5)</source>
        <translation>WXF (C2.5)</translation>
    </message>
    <message>
        <source>Chinese (%1)</source>
        <translation>中文（%1）</translation>
    </message>
    <message>
        <source>ICCS (H2-E2)</source>
        <translation>ICCS (H2-E2)</translation>
    </message>
    <message>
        <source>Coordinates (h2e2)</source>
        <translation>坐标 (h2e2)</translation>
    </message>
    <message>
        <source>Move notation</source>
        <translation>记谱方式</translation>
    </message>
    <message>
        <source>Repetition rulings</source>
        <translation>重复局面裁决</translation>
    </message>
    <message>
        <source>Natural limit (moves)</source>
        <translation>自然限着（步）</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Blue Side</source>
        <translation>蓝方</translation>
    </message>
    <message>
        <source>Red Side</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>Priority of thinking thread</source>
        <translation>思考线程的优先级</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>对弈</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>电脑下棋的水平，从陪初学者练习到全力以赴。</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>开局库</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Click Browse to select open book database</source>
        <translation>点击“浏览”选择开局库</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>MTD (with Cache)</source>
        <translation>MTD（需缓存）</translation>
    </message>
    <message>
        <source>Null Move</source>
        <translation>空着裁剪</translation>
    </message>
    <message>
        <source>Quiescent Search.</source>
        <translation>静态搜索。</translation>
    </message>
    <message>
        <source>Play the deepest search&apos;s move (stronger)</source>
        <translation>走最深一次搜索的着法（更强）</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>渴望窗口</translation>
    </message>
    <message>
        <source>The value is from 20 to 250 exclusive.</source>
        <translation>数值在 20 到 250 之间（不含两端）。</translation>
    </message>
    <message>
        <source>0 = Idle</source>
        <translation>0 = 空闲</translation>
    </message>
    <message>
        <source>1 = Lowest</source>
        <translation>1 = 最低</translation>
    </message>
    <message>
        <source>2 = Lower</source>
        <translation>2 = 较低</translation>
    </message>
    <message>
        <source>3 = Normal</source>
        <translation>3 = 普通</translation>
    </message>
    <message>
        <source>4 = Higher</source>
        <translation>4 = 较高</translation>
    </message>
    <message>
        <source>5 = Highest</source>
        <translation>5 = 最高</translation>
    </message>
    <message>
        <source>6 = TimeCritical</source>
        <translation>6 = 实时</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>棋力</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程数</translation>
    </message>
    <message>
        <source>AI Options</source>
        <translation>电脑选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset AI</source>
        <translation>重置电脑</translation>
    </message>
    <message>
        <source>Database Selected.</source>
        <translation>已选择开局库。</translation>
    </message>
    <message>
        <source>Openbook Not Verified.</source>
        <translation>开局库未经验证。</translation>
    </message>
    <message>
        <source>No book file named: the built-in lines are loaded.</source>
        <translation>未指定开局库文件：已载入内置的开局变化。</translation>
    </message>
    <message>
        <source>Openbook Not Found.</source>
        <translation>找不到开局库。</translation>
    </message>
    <message>
        <source>The Window value must be a whole number from %1 to %2.</source>
        <translation>“渴望窗口”的值必须是 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The window size must be a width and a height, such as 1200x900, or empty.</source>
        <translation>窗口大小必须是宽和高，例如 1200x900，或者留空。</translation>
    </message>
    <message>
        <source>Select Open Book Database</source>
        <translation>选择开局库</translation>
    </message>
    <message>
        <source>Chess Open Book Database (*.cob);;OpenBook (*.DAT *.dat);;All Files (*)</source>
        <translation>象棋开局库 (*.cob);;开局库 (*.DAT *.dat);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Database selected.</source>
        <translation>已选择开局库。</translation>
    </message>
    <message>
        <source>Like to reload OpenBook Database?</source>
        <translation>要重新载入开局库吗？</translation>
    </message>
    <message>
        <source>Database Reloaded!</source>
        <translation>开局库已重新载入！</translation>
    </message>
    <message>
        <source>Openbook Error!</source>
        <translation>开局库错误！</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language setting&apos;s item that follows the desktop&apos;s language.</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>tavoli::ThinkingMachine</name>
    <message>
        <source>King Killed Immediately.</source>
        <translation>直接吃将。</translation>
    </message>
    <message>
        <source>Openbook database applied.</source>
        <translation>已使用开局库。</translation>
    </message>
    <message>
        <source>OpenBook Move: %1</source>
        <translation>开局库着法：%1</translation>
    </message>
    <message>
        <source>Best Move Fetched From the Cache.</source>
        <translation>已从缓存取得最佳着法。</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>正在思考...</translation>
    </message>
    <message>
        <source>Depth: %1 + %2%</source>
        <translation>深度：%1 + %2%</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>电脑：%1</translation>
    </message>
</context>
<context>
    <name>tavoli::UciClient</name>
    <message>
        <source>the engine no longer offers it</source>
        <translation>引擎已不再提供此选项</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 不是 %2 到 %3 之间的数字</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>%1 is not one of its choices</source>
        <translation>%1 不是可选的值</translation>
    </message>
    <message>
        <source>it is an action, not a value</source>
        <translation>这是一个操作，不是值</translation>
    </message>
    <message>
        <source>Option %1 of %2 left out: %3.</source>
        <translation>已略过 %2 的选项 %1：%3。</translation>
    </message>
    <message>
        <source>The engine %1 wrote a line too long to be UCI.</source>
        <translation>引擎 %1 输出的一行过长，不符合 UCI 协议。</translation>
    </message>
    <message>
        <source>The engine %1 does not offer Xiangqi among its variants.</source>
        <translation>引擎 %1 支持的变体中没有象棋。</translation>
    </message>
    <message>
        <source>The program %1 did not answer uciok within %2 s; it is not a UCI engine.</source>
        <translation>程序 %1 在 %2 秒内没有回应 uciok，它不是 UCI 引擎。</translation>
    </message>
    <message>
        <source>The engine %1 gave no move within %2 s of its %3 s to think; it was stopped.</source>
        <translation>引擎 %1 的思考时间为 %3 秒，但 %2 秒内仍未给出着法，已被停止。</translation>
    </message>
    <message>
        <source>The program %1 cannot be started: %2</source>
        <translation>无法启动程序 %1：%2</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>崩溃了</translation>
    </message>
    <message>
        <source>ended with exit code %1</source>
        <translation>已退出，退出代码为 %1</translation>
    </message>
    <message>
        <source>The program %1 ended before answering uciok.</source>
        <translation>程序 %1 还没回应 uciok 就退出了。</translation>
    </message>
    <message>
        <source>The engine %1 %2 while thinking.</source>
        <translation>引擎 %1 在思考时%2。</translation>
    </message>
    <message>
        <source>The engine %1 %2.</source>
        <translation>引擎 %1 %2。</translation>
    </message>
</context>
<context>
    <name>tavoli::UpdateChecker</name>
    <message>
        <source>Update Check Failed.</source>
        <translation>检查更新失败。</translation>
    </message>
    <message>
        <source>Update Check: %1</source>
        <translation>检查更新：%1</translation>
    </message>
    <message>
        <source>The answer is longer than %1 bytes.</source>
        <translation>回应超过 %1 字节。</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds from %2</source>
        <translation>%2 在 %1 秒内没有给出完整回应</translation>
    </message>
    <message>
        <source>Abandoned.</source>
        <translation>已放弃。</translation>
    </message>
    <message>
        <source>The answer is not text.</source>
        <translation>回应不是文本。</translation>
    </message>
    <message>
        <source>The answer is empty.</source>
        <translation>回应为空。</translation>
    </message>
    <message>
        <source>The answer has more than one line.</source>
        <translation>回应不止一行。</translation>
    </message>
    <message>
        <source>The answer holds no version number.</source>
        <translation>回应中没有版本号。</translation>
    </message>
    <message>
        <source>Version: %1 @%2 is available. 
Please Click OK to Download the lastest Version. 
(Need Close Current Application)</source>
        <translation>新版本 %1 @%2 已发布。
请点击“确定”下载最新版本。
（需要关闭当前程序）</translation>
    </message>
    <message>
        <source>Already running.</source>
        <translation>已在运行。</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>未设置更新地址。</translation>
    </message>
    <message>
        <source>Check Update Failed: No Internet?</source>
        <translation>检查更新失败：没有联网？</translation>
    </message>
    <message>
        <source>Not a web address: %1</source>
        <translation>不是网址：%1</translation>
    </message>
    <message>
        <source>The Version in Server: %1 [You have even a newer version]</source>
        <translation>服务器上的版本：%1 [你的版本更新]</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>你已经在使用最新版本。</translation>
    </message>
    <message>
        <source>The Latest Version: %1 @%2</source>
        <translation>最新版本：%1 @%2</translation>
    </message>
    <message>
        <source>Download At: %1</source>
        <translation>下载地址：%1</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>下载地址不是网址。</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
</context>
</TS>
