<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>EngineTurn</name>
    <message>
        <source>The engine %1 answered no move.</source>
        <translation>Engine %1 không đưa ra nước đi nào.</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which is not a legal move here.</source>
        <translation>Engine %1 trả lời %2, đây không phải nước đi hợp lệ ở thế cờ này.</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessAbout</name>
    <message>
        <source>About Tavoli Chinese Chess</source>
        <translation>Giới thiệu Cờ tướng Tavoli</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Chương trình:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Bản dựng:</translation>
    </message>
    <message>
        <source>File date:</source>
        <translation>Ngày của tệp:</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Giới thiệu &amp;Qt</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessTools</name>
    <message>
        <source>(No tools: click the Tools button to add some)</source>
        <translation>(Chưa có công cụ nào: bấm nút Công cụ để thêm)</translation>
    </message>
    <message>
        <source>The tools list was not saved. %1</source>
        <translation>Danh sách công cụ chưa được lưu. %1</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started: %2</source>
        <translation>Không khởi chạy được công cụ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; was not found: %2</source>
        <translation>Không tìm thấy công cụ &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessToolsDialog</name>
    <message>
        <source>External Tools</source>
        <translation>Công cụ ngoài</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>Program, document or address</source>
        <translation>Chương trình, tài liệu hoặc địa chỉ</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Thêm</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Duyệt...</translation>
    </message>
    <message>
        <source>Programs are run; documents and web addresses open with the desktop&apos;s handler.</source>
        <translation>Chương trình thì được chạy; tài liệu và địa chỉ web được mở bằng ứng dụng mặc định của máy.</translation>
    </message>
    <message>
        <source>Choose a program or document</source>
        <translation>Chọn chương trình hoặc tài liệu</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Row %1 has a path but no caption.</source>
        <translation>Hàng %1 có đường dẫn nhưng chưa có tên hiển thị.</translation>
    </message>
    <message>
        <source>Row %1 has a caption but no path.</source>
        <translation>Hàng %1 có tên hiển thị nhưng chưa có đường dẫn.</translation>
    </message>
    <message>
        <source>The caption in row %1 holds &quot;=&quot;, which the list uses to end a caption.</source>
        <translation>Tên hiển thị ở hàng %1 chứa &quot;=&quot;, ký tự mà danh sách dùng để kết thúc tên hiển thị.</translation>
    </message>
    <message>
        <source>The caption in row %1 starts with &quot;#&quot; or &quot;;&quot;, which mark comments in the list.</source>
        <translation>Tên hiển thị ở hàng %1 bắt đầu bằng &quot;#&quot; hoặc &quot;;&quot;, là các ký tự đánh dấu chú thích trong danh sách.</translation>
    </message>
</context>
<context>
    <name>tavoli::EnginesDialog</name>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Thêm...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>0 to 9 (central cannon: h2e2)</source>
        <translation>0 đến 9 (pháo đầu: h2e2)</translation>
    </message>
    <message>
        <source>1 to 10 (central cannon: h3e3)</source>
        <translation>1 đến 10 (pháo đầu: h3e3)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Chương trình:</translation>
    </message>
    <message>
        <source>Ranks:</source>
        <translation>Đánh số hàng:</translation>
    </message>
    <message>
        <source>Add a UCI Xiangqi Engine</source>
        <translation>Thêm engine cờ tướng UCI</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Asking %1 for a move to learn how it numbers ranks...</source>
        <translation>Đang hỏi %1 một nước đi để biết cách nó đánh số hàng...</translation>
    </message>
    <message>
        <source>%1 was added. Its move did not show how it numbers ranks, so 0 to 9 is assumed; change it if its moves are refused.</source>
        <translation>Đã thêm %1. Nước đi của nó không cho biết cách đánh số hàng nên tạm coi là từ 0 đến 9; hãy đổi lại nếu các nước đi của nó bị từ chối.</translation>
    </message>
    <message>
        <source>%1 was added; it numbers ranks %2.</source>
        <translation>Đã thêm %1; nó đánh số hàng từ %2.</translation>
    </message>
    <message>
        <source>0 to 9</source>
        <translation>0 đến 9</translation>
    </message>
    <message>
        <source>1 to 10</source>
        <translation>1 đến 10</translation>
    </message>
    <message>
        <source>The options cannot be read: %1</source>
        <translation>Không đọc được các tùy chọn: %1</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Đang khởi động %1...</translation>
    </message>
    <message>
        <source>Reading the options of %1...</source>
        <translation>Đang đọc các tùy chọn của %1...</translation>
    </message>
    <message>
        <source>(an action, no value)</source>
        <translation>(một thao tác, không có giá trị)</translation>
    </message>
</context>
<context>
    <name>tavoli::InfoPanelMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Sao chép</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Chọn &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation>&amp;Xuất ra tệp văn bản...</translation>
    </message>
    <message>
        <source>&amp;Print or Save as PDF...</source>
        <translation>&amp;In hoặc lưu thành PDF...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Phông chữ...</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Ngắt dòng</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Xóa &amp;hết</translation>
    </message>
    <message>
        <source>Export the information panel</source>
        <translation>Xuất bảng thông tin</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tệp văn bản (*.txt);;Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>Không xuất được ra %1: %2</translation>
    </message>
    <message>
        <source>Print the information panel</source>
        <translation>In bảng thông tin</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Information panel font</source>
        <translation>Phông chữ của bảng thông tin</translation>
    </message>
    <message>
        <source>The information panel&apos;s options were not saved. %1</source>
        <translation>Các tùy chọn của bảng thông tin chưa được lưu. %1</translation>
    </message>
</context>
<context>
    <name>tavoli::RecentFiles</name>
    <message>
        <source>(No recent files)</source>
        <translation>(Không có tệp gần đây)</translation>
    </message>
</context>
<context>
    <name>tavoli::UciClient</name>
    <message>
        <source>the engine no longer offers it</source>
        <translation>engine không còn cung cấp tùy chọn này</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 không phải là số từ %2 đến %3</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 không phải là true hay false</translation>
    </message>
    <message>
        <source>%1 is not one of its choices</source>
        <translation>%1 không nằm trong các lựa chọn của nó</translation>
    </message>
    <message>
        <source>it is an action, not a value</source>
        <translation>đây là một thao tác, không phải giá trị</translation>
    </message>
    <message>
        <source>Option %1 of %2 left out: %3.</source>
        <translation>Đã bỏ qua tùy chọn %1 của %2: %3.</translation>
    </message>
    <message>
        <source>The engine %1 wrote a line too long to be UCI.</source>
        <translation>Engine %1 đã ghi ra một dòng quá dài so với giao thức UCI.</translation>
    </message>
    <message>
        <source>The engine %1 does not offer Xiangqi among its variants.</source>
        <translation>Engine %1 không có cờ tướng trong các biến thể của nó.</translation>
    </message>
    <message>
        <source>The program %1 did not answer uciok within %2 s; it is not a UCI engine.</source>
        <translation>Chương trình %1 không trả lời uciok trong vòng %2 giây; đây không phải engine UCI.</translation>
    </message>
    <message>
        <source>The engine %1 gave no move within %2 s of its %3 s to think; it was stopped.</source>
        <translation>Engine %1 không đưa ra nước đi nào sau %2 giây trên %3 giây được nghĩ; engine đã bị dừng.</translation>
    </message>
    <message>
        <source>The program %1 cannot be started: %2</source>
        <translation>Không khởi động được chương trình %1: %2</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>bị sập</translation>
    </message>
    <message>
        <source>ended with exit code %1</source>
        <translation>kết thúc với mã thoát %1</translation>
    </message>
    <message>
        <source>The program %1 ended before answering uciok.</source>
        <translation>Chương trình %1 đã kết thúc trước khi trả lời uciok.</translation>
    </message>
    <message>
        <source>The engine %1 %2 while thinking.</source>
        <translation>Engine %1 %2 trong khi đang suy nghĩ.</translation>
    </message>
    <message>
        <source>The engine %1 %2.</source>
        <translation>Engine %1 %2.</translation>
    </message>
</context>
</TS>
