<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>EngineTurn</name>
    <message>
        <source>The engine %1 answered no move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which is not a legal move here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::ChessAbout</name>
    <message>
        <source>About Tavoli Chinese Chess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::ChessTools</name>
    <message>
        <source>(No tools: click the Tools button to add some)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tools list was not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; was not found: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::ChessToolsDialog</name>
    <message>
        <source>External Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program, document or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs are run; documents and web addresses open with the desktop&apos;s handler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a program or document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has a path but no caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has a caption but no path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption in row %1 holds &quot;=&quot;, which the list uses to end a caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption in row %1 starts with &quot;#&quot; or &quot;;&quot;, which mark comments in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::EnginesDialog</name>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 9 (central cannon: h2e2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 10 (central cannon: h3e3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a UCI Xiangqi Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking %1 for a move to learn how it numbers ranks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was added. Its move did not show how it numbers ranks, so 0 to 9 is assumed; change it if its moves are refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was added; it numbers ranks %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the options of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(an action, no value)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::InfoPanelMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print or Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the information panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the information panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information panel font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information panel&apos;s options were not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::RecentFiles</name>
    <message>
        <source>(No recent files)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tavoli::UciClient</name>
    <message>
        <source>the engine no longer offers it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not one of its choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is an action, not a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option %1 of %2 left out: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 wrote a line too long to be UCI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 does not offer Xiangqi among its variants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 did not answer uciok within %2 s; it is not a UCI engine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 gave no move within %2 s of its %3 s to think; it was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 ended before answering uciok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 %2 while thinking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
