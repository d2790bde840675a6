<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AnalysisText</name>
    <message>
        <source>Red mates in %1</source>
        <translation>紅方 %1 步殺</translation>
    </message>
    <message>
        <source>Blue mates in %1</source>
        <translation>藍方 %1 步殺</translation>
    </message>
</context>
<context>
    <name>BoardState</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>ChangesLog</name>
    <message>
        <source>Changes Log: Open.</source>
        <translation>更新記錄：已開啟。</translation>
    </message>
    <message>
        <source>Changes Log: Error.</source>
        <translation>更新記錄：發生錯誤。</translation>
    </message>
    <message>
        <source>Changes Log: Not Found.</source>
        <translation>更新記錄：找不到。</translation>
    </message>
</context>
<context>
    <name>EngineList</name>
    <message>
        <source>The engines list is not valid JSON: %1 at offset %2.</source>
        <translation>引擎清單不是有效的 JSON：位移 %2 處%1。</translation>
    </message>
    <message>
        <source>The engines list has no &quot;engines&quot; array.</source>
        <translation>引擎清單中沒有「engines」陣列。</translation>
    </message>
    <message>
        <source>Engine %1 in the list is not an object.</source>
        <translation>清單中的第 %1 個引擎不是物件。</translation>
    </message>
    <message>
        <source>Engine %1 in the list lacks a name or a path.</source>
        <translation>清單中的第 %1 個引擎缺少名稱或路徑。</translation>
    </message>
    <message>
        <source>The engine name &quot;%1&quot; appears twice in the list.</source>
        <translation>引擎名稱「%1」在清單中出現了兩次。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has ranks other than 0 or 1.</source>
        <translation>引擎「%1」的橫線編號設定不是 0 或 1。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has options that are not an object.</source>
        <translation>引擎「%1」的選項不是物件。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a value of option &quot;%2&quot; that is not text.</source>
        <translation>引擎「%1」的選項「%2」的值不是文字。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has arguments that are not a list.</source>
        <translation>引擎「%1」的參數不是清單。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has an argument that is not text.</source>
        <translation>引擎「%1」有一個參數不是文字。</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a move time that is not a number of milliseconds.</source>
        <translation>引擎「%1」的走棋時間不是毫秒數。</translation>
    </message>
</context>
<context>
    <name>EngineTurn</name>
    <message>
        <source>The engine %1 answered no move.</source>
        <translation>引擎 %1 沒有給出著法。</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which is not a legal move here.</source>
        <translation>引擎 %1 給出了 %2，但這在目前局面下不是合法著法。</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>Blue King</source>
        <translation>藍將</translation>
    </message>
    <message>
        <source>Blue Tank</source>
        <translation>藍車</translation>
    </message>
    <message>
        <source>Blue Horse</source>
        <translation>藍馬</translation>
    </message>
    <message>
        <source>Blue Cannon</source>
        <translation>藍砲</translation>
    </message>
    <message>
        <source>Blue Guard</source>
        <translation>藍士</translation>
    </message>
    <message>
        <source>Blue Elephant</source>
        <translation>藍象</translation>
    </message>
    <message>
        <source>Blue Soldier</source>
        <translation>藍卒</translation>
    </message>
    <message>
        <source>Red King</source>
        <translation>紅帥</translation>
    </message>
    <message>
        <source>Red Tank</source>
        <translation>紅俥</translation>
    </message>
    <message>
        <source>Red Horse</source>
        <translation>紅傌</translation>
    </message>
    <message>
        <source>Red Cannon</source>
        <translation>紅炮</translation>
    </message>
    <message>
        <source>Red Guard</source>
        <translation>紅仕</translation>
    </message>
    <message>
        <source>Red Elephant</source>
        <translation>紅相</translation>
    </message>
    <message>
        <source>Red Soldier</source>
        <translation>紅兵</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Beginner</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>業餘</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Club player</source>
        <translation>棋社棋手</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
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
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large (over %2 bytes).</source>
        <translation>%1 太大（超過 %2 位元組）。</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 不是文字檔。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中國象棋</translation>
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
        <translation>分數</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>節點</translation>
    </message>
    <message>
        <source>Nodes/s</source>
        <translation>節點/秒</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>變化</translation>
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
        <translation>電腦思考時暫停。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅方</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍方</translation>
    </message>
    <message>
        <source>%1 to move has no legal move.</source>
        <translation>輪到%1走棋，但已無合法著法。</translation>
    </message>
    <message>
        <source>Analysing, %1 to move.</source>
        <translation>正在分析，輪到%1走棋。</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>變化：%1</translation>
    </message>
    <message>
        <source>Analysing, %1 to move: depth %2, %3, best %4.</source>
        <translation>正在分析，輪到%1走棋：深度 %2，%3，最佳著法 %4。</translation>
    </message>
    <message>
        <source>Who analyses: our own search or one of the engines of Tools &gt; Engines...</source>
        <translation>由誰分析：本程式自己的搜尋，或「工具 &gt; 引擎...」中的某個引擎</translation>
    </message>
    <message>
        <source>Our engine</source>
        <translation>本程式引擎</translation>
    </message>
    <message>
        <source>Paused while the game is analysed.</source>
        <translation>分析整盤棋時暫停。</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessAbout</name>
    <message>
        <source>About Tavoli Chinese Chess</source>
        <translation>關於 Tavoli 中國象棋</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程式：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>建置：</translation>
    </message>
    <message>
        <source>File date:</source>
        <translation>檔案日期：</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>關於 &amp;Qt</translation>
    </message>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中國象棋</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessBoard</name>
    <message>
        <source>Blue Goes First...</source>
        <translation>藍方先走...</translation>
    </message>
    <message>
        <source>Red Goes First...</source>
        <translation>紅方先走...</translation>
    </message>
    <message>
        <source>OpenBook Items: %1</source>
        <translation>開局庫條目：%1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>已選取：%1</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>已停用。</translation>
    </message>
    <message>
        <source>Not Your Turn.</source>
        <translation>還沒輪到你。</translation>
    </message>
    <message>
        <source>Killed: %1</source>
        <translation>被吃：%1</translation>
    </message>
    <message>
        <source>Move Repetition: %1.%2-&gt;%3</source>
        <translation>重複著法：%1.%2-&gt;%3</translation>
    </message>
    <message>
        <source>No way for the king to run away!<byte value="xd"/>
<byte value="xd"/>
AI detect death is disabled and Forced-defence is ticked...</source>
        <translation>將帥已無路可逃！<byte value="xd"/>
<byte value="xd"/>
「電腦識別必敗局面」已關閉，且勾選了「必須應將」...</translation>
    </message>
    <message>
        <source>The suicide move is not allowed: your king will be captured. </source>
        <translation>不允許送將：你的將帥會被吃掉。</translation>
    </message>
    <message>
        <source>This move does not make any sense.</source>
        <translation>這步棋不成立。</translation>
    </message>
    <message>
        <source>Being Attacked...</source>
        <translation>被將軍...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>棋局結束！</translation>
    </message>
    <message>
        <source>Game Over: %1 dies...<byte value="xd"/>
<byte value="xd"/>
%2 wins! </source>
        <translation>棋局結束：%1被吃...<byte value="xd"/>
<byte value="xd"/>
%2勝！</translation>
    </message>
    <message>
        <source>Game Over: %1 Wins!</source>
        <translation>棋局結束：%1勝！</translation>
    </message>
    <message>
        <source>I surrender! You Win! </source>
        <translation>我認輸！你贏了！</translation>
    </message>
    <message>
        <source>Game Over: You Win!</source>
        <translation>棋局結束：你贏了！</translation>
    </message>
    <message>
        <source>Hint Disabled When AI is Thinking...</source>
        <translation>電腦思考時無法提示...</translation>
    </message>
    <message>
        <source>Hint N/A: the game is over.</source>
        <translation>無法提示：棋局已結束。</translation>
    </message>
    <message>
        <source>Hint N/A: the AI is to move.</source>
        <translation>無法提示：輪到電腦走棋。</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>正在尋找提示...</translation>
    </message>
    <message>
        <source>Hint N/A: no search finished in time.</source>
        <translation>無法提示：限時內沒有完成任何搜尋。</translation>
    </message>
    <message>
        <source>Hint: %1 (%2, depth %3)</source>
        <translation>提示：%1（%2，深度 %3）</translation>
    </message>
    <message>
        <source>Please allow me more time!</source>
        <translation>請多給我一點時間！</translation>
    </message>
    <message>
        <source>AI needs more time.</source>
        <translation>電腦需要更多時間。</translation>
    </message>
    <message>
        <source>I Lose. You Win.</source>
        <translation>我輸了，你贏了。</translation>
    </message>
    <message>
        <source>I Lose, You Win.</source>
        <translation>我輸了，你贏了。</translation>
    </message>
    <message>
        <source>Open Book Move Applies.</source>
        <translation>已走開局庫著法。</translation>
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
        <translation>檔案已損毀或棋局無效！</translation>
    </message>
    <message>
        <source>Load From *.cbs to current board...</source>
        <translation>從 *.cbs 載入到目前棋盤...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>棋局已載入：%1</translation>
    </message>
    <message>
        <source>Chess State with King dead not Allowed to save.</source>
        <translation>將帥已被吃掉的棋局不能儲存。</translation>
    </message>
    <message>
        <source>Save Current Board as *.cbs</source>
        <translation>目前棋局儲存為 *.cbs</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>棋局未儲存：%1</translation>
    </message>
    <message>
        <source>Save Chess Move History as plain text...</source>
        <translation>棋譜儲存為純文字...</translation>
    </message>
    <message>
        <source>Plain History Text (*.txt)</source>
        <translation>純文字棋譜 (*.txt)</translation>
    </message>
    <message>
        <source>History Text Not Saved: %1</source>
        <translation>棋譜文字未儲存：%1</translation>
    </message>
    <message>
        <source>%1 Saved.</source>
        <translation>%1 已儲存。</translation>
    </message>
    <message>
        <source>History Text Saved: %1</source>
        <translation>棋譜文字已儲存：%1</translation>
    </message>
    <message>
        <source>Back to Start. Undo N/A.</source>
        <translation>已回到開局，無法悔棋。</translation>
    </message>
    <message>
        <source>Undo Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能悔棋...</translation>
    </message>
    <message>
        <source>Too many Undo-s. Sorry</source>
        <translation>悔棋次數太多了，抱歉</translation>
    </message>
    <message>
        <source>Only Maximum 3 UnDOs Per Game.</source>
        <translation>每盤最多只能悔棋 3 次。</translation>
    </message>
    <message>
        <source>You Have Used %1 UnDO (%2 Left).</source>
        <translation>你已悔棋 %1 次（還剩 %2 次）。</translation>
    </message>
    <message>
        <source>Undo: %1 Ply.</source>
        <translation>悔棋：%1 步。</translation>
    </message>
    <message>
        <source>Undo Limit Reset.</source>
        <translation>悔棋次數已重設。</translation>
    </message>
    <message>
        <source>Reverse Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能翻轉棋局...</translation>
    </message>
    <message>
        <source>Reverse Disabled When Game Disabled...</source>
        <translation>棋局停用時不能翻轉棋局...</translation>
    </message>
    <message>
        <source>Reverse Disabled When The Game is Over.</source>
        <translation>棋局已結束，不能翻轉。</translation>
    </message>
    <message>
        <source>Portable Game Notation (*.pgn)</source>
        <translation>PGN 棋譜 (*.pgn)</translation>
    </message>
    <message>
        <source>Save the game as PGN</source>
        <translation>棋局儲存為 PGN</translation>
    </message>
    <message>
        <source>PGN Not Saved: %1</source>
        <translation>PGN 未儲存：%1</translation>
    </message>
    <message>
        <source>PGN Saved: %1</source>
        <translation>PGN 已儲存：%1</translation>
    </message>
    <message>
        <source>Open a PGN game</source>
        <translation>開啟 PGN 棋局</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>PGN Not Opened: %1</source>
        <translation>PGN 未開啟：%1</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>無法讀取。</translation>
    </message>
    <message>
        <source>it is larger than 16 MB.</source>
        <translation>檔案大於 16 MB。</translation>
    </message>
    <message>
        <source>%1. %2 - %3, %4 (%5 moves, %6)</source>
        <translation>%1. %2 - %3，%4（%5 回合，%6）</translation>
    </message>
    <message>
        <source>The file holds %1 games. Which one?</source>
        <translation>檔案中有 %1 盤棋。要開啟哪一盤？</translation>
    </message>
    <message>
        <source>PGN Opened: %1 (%2 plies)</source>
        <translation>PGN 已開啟：%1（%2 步）</translation>
    </message>
    <message>
        <source>Position Copied: %1</source>
        <translation>局面已複製：%1</translation>
    </message>
    <message>
        <source>The pasted position cannot start a game: %1.</source>
        <translation>貼上的局面無法開局：%1。</translation>
    </message>
    <message>
        <source>Position Not Pasted: %1</source>
        <translation>局面未貼上：%1</translation>
    </message>
    <message>
        <source>Position Pasted: %1</source>
        <translation>局面已貼上：%1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍方</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅方</translation>
    </message>
    <message>
        <source>moves %1–%2</source>
        <translation>第 %1–%2 步</translation>
    </message>
    <message>
        <source>%1 loses: perpetual check (%2).</source>
        <translation>%1負：長將（%2）。</translation>
    </message>
    <message>
        <source>%1 loses: perpetual chase (%2).</source>
        <translation>%1負：長捉（%2）。</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and both sides forced it (%1).</source>
        <translation>和棋：局面重複三次，雙方都有違例（%1）。</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and neither side forced it (%1).</source>
        <translation>和棋：局面重複三次，雙方都沒有違例（%1）。</translation>
    </message>
    <message>
        <source>Draw: %1 moves by each side without a capture (%2).</source>
        <translation>和棋：雙方各走 %1 步未吃子（%2）。</translation>
    </message>
    <message>
        <source>Game Over: %1</source>
        <translation>棋局結束：%1</translation>
    </message>
    <message>
        <source>Warning: %1 repeats by %2 (%3); once more and %1 loses.</source>
        <translation>警告：%1%2造成重複（%3）；再重複一次%1就判負。</translation>
    </message>
    <message>
        <source>perpetual check</source>
        <translation>長將</translation>
    </message>
    <message>
        <source>perpetual chase</source>
        <translation>長捉</translation>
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
        <translation>紅藍雙方大致均勢。</translation>
    </message>
    <message>
        <source>[%1] Red seems better than Blue: %2</source>
        <translation>[%1] 紅方似乎優於藍方：%2</translation>
    </message>
    <message>
        <source>[%1] Blue seems better than Red: %2</source>
        <translation>[%1] 藍方似乎優於紅方：%2</translation>
    </message>
    <message>
        <source>Board Images: %1</source>
        <translation>棋盤圖案：%1</translation>
    </message>
    <message>
        <source>Board Image Not Supported: Only BMP or JPEG: %1</source>
        <translation>不支援的棋盤圖片（僅支援 BMP 或 JPEG）：%1</translation>
    </message>
    <message>
        <source>Board Image Not Readable: %1</source>
        <translation>無法讀取棋盤圖片：%1</translation>
    </message>
    <message>
        <source>Board Image Loaded: %1</source>
        <translation>棋盤圖片已載入：%1</translation>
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
        <translation>正在啟動 %1...</translation>
    </message>
    <message>
        <source>%1: depth %2</source>
        <translation>%1：深度 %2</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which this board cannot play.</source>
        <translation>引擎 %1 給出了 %2，但這個棋盤上無法走這步棋。</translation>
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
        <translation>預設：白色</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>預設：木紋</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessTools</name>
    <message>
        <source>(No tools: click the Tools button to add some)</source>
        <translation>（沒有工具：按一下「工具」按鈕來新增）</translation>
    </message>
    <message>
        <source>The tools list was not saved. %1</source>
        <translation>工具清單未儲存。%1</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started: %2</source>
        <translation>無法啟動工具「%1」：%2</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; was not found: %2</source>
        <translation>找不到工具「%1」：%2</translation>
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
        <translation>標題</translation>
    </message>
    <message>
        <source>Program, document or address</source>
        <translation>程式、文件或網址</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>瀏覽(&amp;B)...</translation>
    </message>
    <message>
        <source>Programs are run; documents and web addresses open with the desktop&apos;s handler.</source>
        <translation>程式會直接執行；文件和網址以桌面的預設程式開啟。</translation>
    </message>
    <message>
        <source>Choose a program or document</source>
        <translation>選擇程式或文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Row %1 has a path but no caption.</source>
        <translation>第 %1 列有路徑，但沒有標題。</translation>
    </message>
    <message>
        <source>Row %1 has a caption but no path.</source>
        <translation>第 %1 列有標題，但沒有路徑。</translation>
    </message>
    <message>
        <source>The caption in row %1 holds &quot;=&quot;, which the list uses to end a caption.</source>
        <translation>第 %1 列的標題含有「=」，而清單用它來標示標題的結尾。</translation>
    </message>
    <message>
        <source>The caption in row %1 starts with &quot;#&quot; or &quot;;&quot;, which mark comments in the list.</source>
        <translation>第 %1 列的標題以「#」或「;」開頭，而清單用它們來標示註解。</translation>
    </message>
</context>
<context>
    <name>tavoli::EnginePlayers</name>
    <message>
        <source>The engine %1 is no longer listed; our AI plays its side.</source>
        <translation>引擎 %1 已不在清單中；改由本程式的電腦走這一方。</translation>
    </message>
    <message>
        <source>The engines list cannot be read (%1); our AI plays the side of %2.</source>
        <translation>無法讀取引擎清單（%1）；改由本程式的電腦代替 %2 走棋。</translation>
    </message>
    <message>
        <source>No engines listed (Tools &gt; Engines...)</source>
        <translation>沒有已新增的引擎（工具 &gt; 引擎...）</translation>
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
        <translation>新增(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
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
        <translation>選項</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程式：</translation>
    </message>
    <message>
        <source>Ranks:</source>
        <translation>橫線編號：</translation>
    </message>
    <message>
        <source>Add a UCI Xiangqi Engine</source>
        <translation>新增 UCI 象棋引擎</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Asking %1 for a move to learn how it numbers ranks...</source>
        <translation>正在請 %1 走一步，以了解它如何為橫線編號...</translation>
    </message>
    <message>
        <source>%1 was added. Its move did not show how it numbers ranks, so 0 to 9 is assumed; change it if its moves are refused.</source>
        <translation>已新增 %1。從它的著法看不出它如何為橫線編號，因此假定為 0 到 9；如果它的著法被拒絕，請修改此項。</translation>
    </message>
    <message>
        <source>%1 was added; it numbers ranks %2.</source>
        <translation>已新增 %1；它的橫線編號為 %2。</translation>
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
        <translation>無法讀取選項：%1</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在啟動 %1...</translation>
    </message>
    <message>
        <source>Reading the options of %1...</source>
        <translation>正在讀取 %1 的選項...</translation>
    </message>
    <message>
        <source>(an action, no value)</source>
        <translation>（動作，沒有值）</translation>
    </message>
    <message>
        <source>Given to the program when it starts; quote an argument that holds spaces.</source>
        <translation>啟動程式時傳給它的參數；含空格的參數請加上引號。</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>The Level&apos;s seconds</source>
        <translation>依級別的秒數</translation>
    </message>
    <message>
        <source>How long the engine thinks a move when it plays a side.</source>
        <translation>引擎執一方對弈時每步的思考時間。</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>參數：</translation>
    </message>
    <message>
        <source>Move time:</source>
        <translation>每步時間：</translation>
    </message>
</context>
<context>
    <name>tavoli::EvaluationGraph</name>
    <message>
        <source>Tools &gt; Analyse Game draws the evaluation here.</source>
        <translation>「工具 &gt; 分析棋局」會在這裡畫出局勢評估。</translation>
    </message>
    <message>
        <source>After move %1: %2 %3</source>
        <translation>第 %1 步後：%2 %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>開局：%1</translation>
    </message>
</context>
<context>
    <name>tavoli::GameAnalysisDock</name>
    <message>
        <source>Evaluation Graph</source>
        <translation>局勢曲線</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the game analysis; the game is left as it is.</source>
        <translation>停止分析棋局；棋局保持不變。</translation>
    </message>
    <message>
        <source>Game analysis refused while the AI thinks.</source>
        <translation>電腦思考時不能分析棋局。</translation>
    </message>
    <message>
        <source>No move to analyse yet.</source>
        <translation>還沒有可以分析的著法。</translation>
    </message>
    <message>
        <source>The game is being analysed already.</source>
        <translation>棋局已經在分析中。</translation>
    </message>
    <message numerus="yes">
        <source>Analysing the game: %n position(s) at depth %1.</source>
        <translation>
            <numerusform>正在分析棋局：%n 個局面，深度 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Game analysis cancelled; the game is as it was.</source>
        <translation>已取消分析棋局；棋局保持原樣。</translation>
    </message>
    <message>
        <source>Analysis paused while the AI thinks</source>
        <translation>電腦思考時分析暫停</translation>
    </message>
    <message>
        <source>Analysing the game: %v of %m</source>
        <translation>正在分析棋局：%v / %m</translation>
    </message>
    <message>
        <source>Game analysed. %1</source>
        <translation>棋局分析完畢。%1</translation>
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
        <translation>紅方</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍方</translation>
    </message>
</context>
<context>
    <name>tavoli::GameReview</name>
    <message>
        <source>Reviewing the game: End returns to it.</source>
        <translation>正在覆盤：按 End 返回棋局。</translation>
    </message>
    <message>
        <source>The board shows move %1 of %2. Press End to return to the game.</source>
        <translation>棋盤顯示的是第 %1 步（共 %2 步）。按 End 返回棋局。</translation>
    </message>
</context>
<context>
    <name>tavoli::InfoPanelMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation>匯出為文字檔(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print or Save as PDF...</source>
        <translation>列印或儲存為 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>字型(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>自動換行(&amp;W)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Export the information panel</source>
        <translation>匯出資訊面板</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文字檔 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>無法匯出至 %1：%2</translation>
    </message>
    <message>
        <source>Print the information panel</source>
        <translation>列印資訊面板</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Information panel font</source>
        <translation>資訊面板字型</translation>
    </message>
    <message>
        <source>The information panel&apos;s options were not saved. %1</source>
        <translation>資訊面板的選項未儲存。%1</translation>
    </message>
</context>
<context>
    <name>tavoli::RecentFiles</name>
    <message>
        <source>(No recent files)</source>
        <translation>（沒有最近開啟的檔案）</translation>
    </message>
</context>
<context>
    <name>tavoli::TMainForm</name>
    <message>
        <source>Right Click for more options</source>
        <translation>按右鍵可開啟更多選項</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路徑：%1</translation>
    </message>
    <message>
        <source>Version: %1:%2</source>
        <translation>版本：%1:%2</translation>
    </message>
    <message>
        <source>Product: Tavoli Chinese Chess</source>
        <translation>產品：Tavoli 中國象棋</translation>
    </message>
    <message>
        <source>Application Timestamp: %1</source>
        <translation>程式時間戳記：%1</translation>
    </message>
    <message>
        <source>Recent Files Not Read: %1</source>
        <translation>無法讀取最近檔案清單：%1</translation>
    </message>
    <message>
        <source>Tool Started: %1</source>
        <translation>工具已啟動：%1</translation>
    </message>
    <message>
        <source>Tool Not Started: %1</source>
        <translation>工具無法啟動：%1</translation>
    </message>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Tavoli 中國象棋</translation>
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
        <translation>真的要結束嗎？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>載入棋局(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Current Game</source>
        <translation>儲存目前棋局(&amp;A)</translation>
    </message>
    <message>
        <source>Save Current Game As</source>
        <translation>目前棋局另存新檔</translation>
    </message>
    <message>
        <source>&amp;Save History Plain Text</source>
        <translation>棋譜儲存為純文字(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open PGN...</source>
        <translation>開啟 PGN(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Game as &amp;PGN...</source>
        <translation>棋局儲存為 PGN(&amp;P)...</translation>
    </message>
    <message>
        <source>Save Current OpenBook As</source>
        <translation>目前開局庫另存新檔</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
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
        <translation>翻轉棋局(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy Position (FEN)</source>
        <translation>複製局面 (FEN)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Position (FEN)</source>
        <translation>貼上局面 (FEN)(&amp;P)</translation>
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
        <translation>自動走棋(&amp;A)</translation>
    </message>
    <message>
        <source>When both sides are played by the AI, each move follows the last by itself.</source>
        <translation>雙方都由電腦走時，一步走完會自動接著走下一步。</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>級別(&amp;L)</translation>
    </message>
    <message>
        <source>Seconds the AI thinks per move. Longer levels play stronger only with &quot;Play the deepest search&apos;s move&quot; on (Configurations, AI Options).</source>
        <translation>電腦每步思考的秒數。只有開啟「走最深一次搜尋的著法」（設定，電腦選項）時，時間越長棋力才越強。</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>棋力(&amp;T)</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>電腦下棋的水準，從陪初學者練習到全力以赴。</translation>
    </message>
    <message>
        <source>&amp;Side</source>
        <translation>對局雙方(&amp;S)</translation>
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
        <translation>雙方對調(&amp;R)</translation>
    </message>
    <message>
        <source>Chess Images</source>
        <translation>棋子圖案</translation>
    </message>
    <message>
        <source>Swap Images</source>
        <translation>交換圖案</translation>
    </message>
    <message>
        <source>Board Images</source>
        <translation>棋盤圖案</translation>
    </message>
    <message>
        <source>Reset AI Parameters</source>
        <translation>重設電腦參數</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Alway on top</source>
        <translation>視窗置頂(&amp;A)</translation>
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
        <translation>設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;What is this?</source>
        <translation>這是什麼？(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Visit website</source>
        <translation>造訪網站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check Update</source>
        <translation>檢查更新(&amp;C)</translation>
    </message>
    <message>
        <source>Changes &amp;Log</source>
        <translation>更新記錄(&amp;L)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>入門</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;AI</source>
        <translation>電腦(&amp;A)</translation>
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
        <translation>開啟 / 最近的棋局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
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
        <translation>預設：白色</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>預設：木紋</translation>
    </message>
    <message>
        <source>Save as Plain text</source>
        <translation>儲存為純文字</translation>
    </message>
    <message>
        <source>View as openbook format</source>
        <translation>以開局庫格式顯示</translation>
    </message>
    <message>
        <source>View as human&apos;s language</source>
        <translation>以文字描述顯示</translation>
    </message>
    <message>
        <source>Copy To ClipBoard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>New Game Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能開新局...</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>要重新開始嗎？</translation>
    </message>
    <message>
        <source>New Game.</source>
        <translation>新局。</translation>
    </message>
    <message>
        <source>Load Game Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能載入棋局...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>棋局已載入：%1</translation>
    </message>
    <message>
        <source>Open PGN Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能開啟 PGN...</translation>
    </message>
    <message>
        <source>Paste Position Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能貼上局面...</translation>
    </message>
    <message>
        <source>Recent Files Not Saved: %1</source>
        <translation>無法儲存最近檔案清單：%1</translation>
    </message>
    <message>
        <source>File Open Error: %1</source>
        <translation>檔案開啟錯誤：%1</translation>
    </message>
    <message>
        <source>Save Before Loading Another Game?</source>
        <translation>載入其他棋局前要先儲存嗎？</translation>
    </message>
    <message>
        <source>Game Error: %1</source>
        <translation>棋局錯誤：%1</translation>
    </message>
    <message>
        <source>Game Saved: %1</source>
        <translation>棋局已儲存：%1</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>棋局未儲存：%1</translation>
    </message>
    <message>
        <source>It is a new Game!</source>
        <translation>這是一盤新棋！</translation>
    </message>
    <message>
        <source>Empty Game History.</source>
        <translation>棋譜是空的。</translation>
    </message>
    <message>
        <source>Redo Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能重做...</translation>
    </message>
    <message>
        <source>Redo Applies.</source>
        <translation>已重做。</translation>
    </message>
    <message>
        <source>Redo N/A.</source>
        <translation>沒有可重做的著法。</translation>
    </message>
    <message>
        <source>Disabled When AI is Thinking...</source>
        <translation>電腦思考時無法使用...</translation>
    </message>
    <message>
        <source>Auto Play: On.</source>
        <translation>自動走棋：開。</translation>
    </message>
    <message>
        <source>Auto Play: Off.</source>
        <translation>自動走棋：關。</translation>
    </message>
    <message>
        <source>Level (Seconds) = %1</source>
        <translation>級別（秒）= %1</translation>
    </message>
    <message>
        <source>Strength = %1 (%2)</source>
        <translation>棋力 = %1（%2）</translation>
    </message>
    <message>
        <source>Player-1: AI</source>
        <translation>棋手 1：電腦</translation>
    </message>
    <message>
        <source>Player-1: Human</source>
        <translation>棋手 1：玩家</translation>
    </message>
    <message>
        <source>Player-2: AI</source>
        <translation>棋手 2：電腦</translation>
    </message>
    <message>
        <source>Player-2: Human</source>
        <translation>棋手 2：玩家</translation>
    </message>
    <message>
        <source>Player Interfaces Reversed.</source>
        <translation>雙方已對調。</translation>
    </message>
    <message>
        <source>Chess Images Swaped: Red &lt;--&gt; Blue.</source>
        <translation>棋子圖案已交換：紅 &lt;--&gt; 藍。</translation>
    </message>
    <message>
        <source>Open Book not loaded.</source>
        <translation>開局庫未載入。</translation>
    </message>
    <message>
        <source>Save the current database as...</source>
        <translation>目前開局庫另存新檔...</translation>
    </message>
    <message>
        <source>OpenBook (*.DAT);;All Files (*.*)</source>
        <translation>開局庫 (*.DAT);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>OpenBook Saved: %1</source>
        <translation>開局庫已儲存：%1</translation>
    </message>
    <message>
        <source>OpenBook Not Saved: %1 (%2)</source>
        <translation>開局庫未儲存：%1（%2）</translation>
    </message>
    <message>
        <source>Reset Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能重設...</translation>
    </message>
    <message>
        <source>Reset Disabled When Game Disabled...</source>
        <translation>棋局停用時不能重設...</translation>
    </message>
    <message>
        <source>Reset Disabled When The Game is Over.</source>
        <translation>棋局已結束，不能重設。</translation>
    </message>
    <message>
        <source>Reset AI Parameters to Default?</source>
        <translation>要把電腦參數恢復為預設值嗎？</translation>
    </message>
    <message>
        <source>AI Parameters Reset.</source>
        <translation>電腦參數已重設。</translation>
    </message>
    <message>
        <source>Database Items: %1 Loaded.</source>
        <translation>開局庫：已載入 %1 筆。</translation>
    </message>
    <message>
        <source>Open Book Disabled.</source>
        <translation>開局庫已停用。</translation>
    </message>
    <message>
        <source>Website: This build has no web site; see the guide above.</source>
        <translation>網站：此版本沒有網站，請參閱上方的指南。</translation>
    </message>
    <message>
        <source>Tools List Not Read: %1</source>
        <translation>無法讀取工具清單：%1</translation>
    </message>
    <message>
        <source>The engines list cannot be read, so it is left as it is.
%1</source>
        <translation>無法讀取引擎清單，因此保持原樣。
%1</translation>
    </message>
    <message>
        <source>The engines list cannot be saved.
%1</source>
        <translation>無法儲存引擎清單。
%1</translation>
    </message>
    <message>
        <source>Donate: This build has no donation page.</source>
        <translation>贊助：此版本沒有贊助頁面。</translation>
    </message>
    <message>
        <source>Exit Game Disabled When AI is Thinking...</source>
        <translation>電腦思考時不能結束...</translation>
    </message>
    <message>
        <source>Analyse &amp;Game...</source>
        <translation>分析棋局(&amp;G)...</translation>
    </message>
    <message>
        <source>Search every position of the game to which depth?</source>
        <translation>要把棋局的每個局面搜尋到多深？</translation>
    </message>
    <message>
        <source>Depth 6 (a few minutes for a long game)</source>
        <translation>深度 6（長局需要幾分鐘）</translation>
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
        <translation>電腦執這一方時由哪個引擎下棋。</translation>
    </message>
    <message>
        <source>Our AI</source>
        <translation>本程式的 AI</translation>
    </message>
    <message>
        <source>%1 (not listed)</source>
        <translation>%1（不在清單中）</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Value valid from 150 to 255</source>
        <translation>有效值為 150 到 255</translation>
    </message>
    <message>
        <source>Check Update When Program Loads</source>
        <translation>程式啟動時檢查更新</translation>
    </message>
    <message>
        <source>Address of the update text: one line of version, download address and note</source>
        <translation>更新資訊文字的網址：一行內容，依序為版本、下載網址和說明</translation>
    </message>
    <message>
        <source>Show Information Window</source>
        <translation>顯示資訊視窗</translation>
    </message>
    <message>
        <source>Allow Multiple Application</source>
        <translation>允許同時開啟多個本程式</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Width x height of the window in pixels, such as 1200x900; empty for the classic size. The window remembers the size you leave it at.</source>
        <translation>視窗的寬 x 高（像素），例如 1200x900；留空則為經典大小。視窗會記住你最後調整的大小。</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>AI Detect Death</source>
        <translation>電腦識別必敗局面</translation>
    </message>
    <message>
        <source>Upper-side Player First the Next New Game</source>
        <translation>下一盤由上方先走</translation>
    </message>
    <message>
        <source>Forced defence</source>
        <translation>必須應將</translation>
    </message>
    <message>
        <source>Invalid Move Message (Forced Defence)</source>
        <translation>違例著法提示（必須應將）</translation>
    </message>
    <message>
        <source>Show where a picked-up piece may go</source>
        <translation>顯示拿起的棋子可走的位置</translation>
    </message>
    <message>
        <source>Red glow around a King in check</source>
        <translation>被將軍的將帥周圍顯示紅光</translation>
    </message>
    <message>
        <source>File numbers above and below the board</source>
        <translation>在棋盤上下方顯示路數</translation>
    </message>
    <message>
        <source>Auto play: the AI plays on when both sides are its own</source>
        <translation>自動走棋：雙方都由電腦走時連續走棋</translation>
    </message>
    <message>
        <source>Asian rules</source>
        <translation>亞洲規則</translation>
    </message>
    <message>
        <source>Warn only</source>
        <translation>僅警告</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Moves by each side without a capture after which the game is drawn (0: no limit).</source>
        <translation>雙方各走這麼多步仍無吃子即判和（0：不限）。</translation>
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
        <translation>座標 (h2e2)</translation>
    </message>
    <message>
        <source>Move notation</source>
        <translation>記譜方式</translation>
    </message>
    <message>
        <source>Repetition rulings</source>
        <translation>重複局面裁決</translation>
    </message>
    <message>
        <source>Natural limit (moves)</source>
        <translation>自然限著（步）</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Blue Side</source>
        <translation>藍方</translation>
    </message>
    <message>
        <source>Red Side</source>
        <translation>紅方</translation>
    </message>
    <message>
        <source>Priority of thinking thread</source>
        <translation>思考執行緒的優先順序</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>對弈</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>電腦下棋的水準，從陪初學者練習到全力以赴。</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>開局庫</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Click Browse to select open book database</source>
        <translation>按一下「瀏覽」選擇開局庫</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>MTD (with Cache)</source>
        <translation>MTD（需快取）</translation>
    </message>
    <message>
        <source>Null Move</source>
        <translation>空著裁剪</translation>
    </message>
    <message>
        <source>Quiescent Search.</source>
        <translation>靜態搜尋。</translation>
    </message>
    <message>
        <source>Play the deepest search&apos;s move (stronger)</source>
        <translation>走最深一次搜尋的著法（更強）</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>渴望窗口</translation>
    </message>
    <message>
        <source>The value is from 20 to 250 exclusive.</source>
        <translation>數值在 20 到 250 之間（不含兩端）。</translation>
    </message>
    <message>
        <source>0 = Idle</source>
        <translation>0 = 閒置</translation>
    </message>
    <message>
        <source>1 = Lowest</source>
        <translation>1 = 最低</translation>
    </message>
    <message>
        <source>2 = Lower</source>
        <translation>2 = 較低</translation>
    </message>
    <message>
        <source>3 = Normal</source>
        <translation>3 = 一般</translation>
    </message>
    <message>
        <source>4 = Higher</source>
        <translation>4 = 較高</translation>
    </message>
    <message>
        <source>5 = Highest</source>
        <translation>5 = 最高</translation>
    </message>
    <message>
        <source>6 = TimeCritical</source>
        <translation>6 = 即時</translation>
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
        <translation>執行緒數</translation>
    </message>
    <message>
        <source>AI Options</source>
        <translation>電腦選項</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset AI</source>
        <translation>重設電腦</translation>
    </message>
    <message>
        <source>Database Selected.</source>
        <translation>已選擇開局庫。</translation>
    </message>
    <message>
        <source>Openbook Not Verified.</source>
        <translation>開局庫未經驗證。</translation>
    </message>
    <message>
        <source>No book file named: the built-in lines are loaded.</source>
        <translation>未指定開局庫檔案：已載入內建的開局變化。</translation>
    </message>
    <message>
        <source>Openbook Not Found.</source>
        <translation>找不到開局庫。</translation>
    </message>
    <message>
        <source>The Window value must be a whole number from %1 to %2.</source>
        <translation>「渴望窗口」的值必須是 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>The window size must be a width and a height, such as 1200x900, or empty.</source>
        <translation>視窗大小必須是寬和高，例如 1200x900，或是留空。</translation>
    </message>
    <message>
        <source>Select Open Book Database</source>
        <translation>選擇開局庫</translation>
    </message>
    <message>
        <source>Chess Open Book Database (*.cob);;OpenBook (*.DAT *.dat);;All Files (*)</source>
        <translation>象棋開局庫 (*.cob);;開局庫 (*.DAT *.dat);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Database selected.</source>
        <translation>已選擇開局庫。</translation>
    </message>
    <message>
        <source>Like to reload OpenBook Database?</source>
        <translation>要重新載入開局庫嗎？</translation>
    </message>
    <message>
        <source>Database Reloaded!</source>
        <translation>開局庫已重新載入！</translation>
    </message>
    <message>
        <source>Openbook Error!</source>
        <translation>開局庫錯誤！</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language setting&apos;s item that follows the desktop&apos;s language.</extracomment>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>tavoli::ThinkingMachine</name>
    <message>
        <source>King Killed Immediately.</source>
        <translation>直接吃將。</translation>
    </message>
    <message>
        <source>Openbook database applied.</source>
        <translation>已使用開局庫。</translation>
    </message>
    <message>
        <source>OpenBook Move: %1</source>
        <translation>開局庫著法：%1</translation>
    </message>
    <message>
        <source>Best Move Fetched From the Cache.</source>
        <translation>已從快取取得最佳著法。</translation>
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
        <translation>電腦：%1</translation>
    </message>
</context>
<context>
    <name>tavoli::UciClient</name>
    <message>
        <source>the engine no longer offers it</source>
        <translation>引擎已不再提供此選項</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 不是 %2 到 %3 之間的數字</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>%1 is not one of its choices</source>
        <translation>%1 不是可選的值</translation>
    </message>
    <message>
        <source>it is an action, not a value</source>
        <translation>這是一個動作，不是值</translation>
    </message>
    <message>
        <source>Option %1 of %2 left out: %3.</source>
        <translation>已略過 %2 的選項 %1：%3。</translation>
    </message>
    <message>
        <source>The engine %1 wrote a line too long to be UCI.</source>
        <translation>引擎 %1 輸出的一行過長，不符合 UCI 協定。</translation>
    </message>
    <message>
        <source>The engine %1 does not offer Xiangqi among its variants.</source>
        <translation>引擎 %1 支援的變體中沒有象棋。</translation>
    </message>
    <message>
        <source>The program %1 did not answer uciok within %2 s; it is not a UCI engine.</source>
        <translation>程式 %1 在 %2 秒內沒有回應 uciok，它不是 UCI 引擎。</translation>
    </message>
    <message>
        <source>The engine %1 gave no move within %2 s of its %3 s to think; it was stopped.</source>
        <translation>引擎 %1 的思考時間為 %3 秒，但 %2 秒內仍未給出著法，已被停止。</translation>
    </message>
    <message>
        <source>The program %1 cannot be started: %2</source>
        <translation>無法啟動程式 %1：%2</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>異常終止</translation>
    </message>
    <message>
        <source>ended with exit code %1</source>
        <translation>已結束，結束代碼為 %1</translation>
    </message>
    <message>
        <source>The program %1 ended before answering uciok.</source>
        <translation>程式 %1 還沒回應 uciok 就結束了。</translation>
    </message>
    <message>
        <source>The engine %1 %2 while thinking.</source>
        <translation>引擎 %1 在思考時%2。</translation>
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
        <translation>檢查更新失敗。</translation>
    </message>
    <message>
        <source>Update Check: %1</source>
        <translation>檢查更新：%1</translation>
    </message>
    <message>
        <source>The answer is longer than %1 bytes.</source>
        <translation>回應超過 %1 位元組。</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds from %2</source>
        <translation>%2 在 %1 秒內沒有給出完整回應</translation>
    </message>
    <message>
        <source>Abandoned.</source>
        <translation>已放棄。</translation>
    </message>
    <message>
        <source>The answer is not text.</source>
        <translation>回應不是文字。</translation>
    </message>
    <message>
        <source>The answer is empty.</source>
        <translation>回應是空的。</translation>
    </message>
    <message>
        <source>The answer has more than one line.</source>
        <translation>回應超過一行。</translation>
    </message>
    <message>
        <source>The answer holds no version number.</source>
        <translation>回應中沒有版本號碼。</translation>
    </message>
    <message>
        <source>Version: %1 @%2 is available. 
Please Click OK to Download the lastest Version. 
(Need Close Current Application)</source>
        <translation>新版本 %1 @%2 已發布。
請按「確定」下載最新版本。
（需要關閉目前的程式）</translation>
    </message>
    <message>
        <source>Already running.</source>
        <translation>已在執行中。</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>未設定更新網址。</translation>
    </message>
    <message>
        <source>Check Update Failed: No Internet?</source>
        <translation>檢查更新失敗：沒有網路連線？</translation>
    </message>
    <message>
        <source>Not a web address: %1</source>
        <translation>不是網址：%1</translation>
    </message>
    <message>
        <source>The Version in Server: %1 [You have even a newer version]</source>
        <translation>伺服器上的版本：%1 [你的版本更新]</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>你已經在使用最新版本。</translation>
    </message>
    <message>
        <source>The Latest Version: %1 @%2</source>
        <translation>最新版本：%1 @%2</translation>
    </message>
    <message>
        <source>Download At: %1</source>
        <translation>下載網址：%1</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>下載網址不是有效的網址。</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
</context>
</TS>
