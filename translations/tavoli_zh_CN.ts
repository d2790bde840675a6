<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
</TS>
