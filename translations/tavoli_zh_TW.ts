<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
    <name>tavoli::ChessAbout</name>
    <message>
        <source>About Tavoli Chinese Chess</source>
        <translation>關於 Tavoli 象棋</translation>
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
</TS>
