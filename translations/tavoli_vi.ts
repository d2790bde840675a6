<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AnalysisText</name>
    <message>
        <source>Red mates in %1</source>
        <translation>Đỏ chiếu bí sau %1 nước</translation>
    </message>
    <message>
        <source>Blue mates in %1</source>
        <translation>Xanh chiếu bí sau %1 nước</translation>
    </message>
</context>
<context>
    <name>BoardState</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>lỗi không xác định</translation>
    </message>
</context>
<context>
    <name>ChangesLog</name>
    <message>
        <source>Changes Log: Open.</source>
        <translation>Nhật ký thay đổi: đã mở.</translation>
    </message>
    <message>
        <source>Changes Log: Error.</source>
        <translation>Nhật ký thay đổi: lỗi.</translation>
    </message>
    <message>
        <source>Changes Log: Not Found.</source>
        <translation>Nhật ký thay đổi: không tìm thấy.</translation>
    </message>
</context>
<context>
    <name>EngineList</name>
    <message>
        <source>The engines list is not valid JSON: %1 at offset %2.</source>
        <translation>Danh sách engine không phải JSON hợp lệ: %1 tại vị trí %2.</translation>
    </message>
    <message>
        <source>The engines list has no &quot;engines&quot; array.</source>
        <translation>Danh sách engine không có mảng &quot;engines&quot;.</translation>
    </message>
    <message>
        <source>Engine %1 in the list is not an object.</source>
        <translation>Engine %1 trong danh sách không phải là một đối tượng.</translation>
    </message>
    <message>
        <source>Engine %1 in the list lacks a name or a path.</source>
        <translation>Engine %1 trong danh sách thiếu tên hoặc đường dẫn.</translation>
    </message>
    <message>
        <source>The engine name &quot;%1&quot; appears twice in the list.</source>
        <translation>Tên engine &quot;%1&quot; xuất hiện hai lần trong danh sách.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has ranks other than 0 or 1.</source>
        <translation>Engine &quot;%1&quot; có cách đánh số hàng khác 0 hoặc 1.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has options that are not an object.</source>
        <translation>Engine &quot;%1&quot; có phần tùy chọn không phải là một đối tượng.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a value of option &quot;%2&quot; that is not text.</source>
        <translation>Engine &quot;%1&quot; có giá trị của tùy chọn &quot;%2&quot; không phải dạng văn bản.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has arguments that are not a list.</source>
        <translation>Engine &quot;%1&quot; có tham số không phải là danh sách.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has an argument that is not text.</source>
        <translation>Engine &quot;%1&quot; có một tham số không phải là văn bản.</translation>
    </message>
    <message>
        <source>Engine &quot;%1&quot; has a move time that is not a number of milliseconds.</source>
        <translation>Engine &quot;%1&quot; có thời gian đi không phải là số mili giây.</translation>
    </message>
</context>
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
    <name>Notation</name>
    <message>
        <source>Blue King</source>
        <translation>Tướng Xanh</translation>
    </message>
    <message>
        <source>Blue Tank</source>
        <translation>Xe Xanh</translation>
    </message>
    <message>
        <source>Blue Horse</source>
        <translation>Mã Xanh</translation>
    </message>
    <message>
        <source>Blue Cannon</source>
        <translation>Pháo Xanh</translation>
    </message>
    <message>
        <source>Blue Guard</source>
        <translation>Sĩ Xanh</translation>
    </message>
    <message>
        <source>Blue Elephant</source>
        <translation>Tượng Xanh</translation>
    </message>
    <message>
        <source>Blue Soldier</source>
        <translation>Tốt Xanh</translation>
    </message>
    <message>
        <source>Red King</source>
        <translation>Tướng Đỏ</translation>
    </message>
    <message>
        <source>Red Tank</source>
        <translation>Xe Đỏ</translation>
    </message>
    <message>
        <source>Red Horse</source>
        <translation>Mã Đỏ</translation>
    </message>
    <message>
        <source>Red Cannon</source>
        <translation>Pháo Đỏ</translation>
    </message>
    <message>
        <source>Red Guard</source>
        <translation>Sĩ Đỏ</translation>
    </message>
    <message>
        <source>Red Elephant</source>
        <translation>Tượng Đỏ</translation>
    </message>
    <message>
        <source>Red Soldier</source>
        <translation>Tốt Đỏ</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>Beginner</source>
        <translation>Sơ cấp</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Tập sự</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Nghiệp dư</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Club player</source>
        <translation>Câu lạc bộ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Cao cấp</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Chuyên gia</translation>
    </message>
    <message>
        <source>Full strength</source>
        <translation>Toàn lực</translation>
    </message>
</context>
<context>
    <name>UserDataFolder</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Không đọc được %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large (over %2 bytes).</source>
        <translation>%1 quá lớn (trên %2 byte).</translation>
    </message>
    <message>
        <source>%1 is not a text file.</source>
        <translation>%1 không phải là tệp văn bản.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Không tạo được thư mục %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Cờ tướng Tavoli</translation>
    </message>
</context>
<context>
    <name>tavoli::AnalysisPanel</name>
    <message>
        <source>Analysis</source>
        <translation>Phân tích</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Độ sâu</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>Nodes/s</source>
        <translation>Nút/giây</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Biến</translation>
    </message>
    <message>
        <source>%1 Done.</source>
        <translation>%1 Xong.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Đã dừng.</translation>
    </message>
    <message>
        <source>Paused while the AI thinks.</source>
        <translation>Tạm dừng trong khi máy suy nghĩ.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh</translation>
    </message>
    <message>
        <source>%1 to move has no legal move.</source>
        <translation>%1 đến lượt nhưng không còn nước đi hợp lệ.</translation>
    </message>
    <message>
        <source>Analysing, %1 to move.</source>
        <translation>Đang phân tích, đến lượt %1.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Biến: %1</translation>
    </message>
    <message>
        <source>Analysing, %1 to move: depth %2, %3, best %4.</source>
        <translation>Đang phân tích, đến lượt %1: độ sâu %2, %3, nước tốt nhất %4.</translation>
    </message>
    <message>
        <source>Paused while the game is analysed.</source>
        <translation>Tạm dừng trong khi phân tích ván cờ.</translation>
    </message>
    <message>
        <source>Who analyses: our own search or one of the engines of Tools &gt; Engines...</source>
        <translation>Ai phân tích: bộ tìm kiếm của chương trình hay một engine trong Công cụ &gt; Engine...</translation>
    </message>
    <message>
        <source>Our engine</source>
        <translation>Engine của chương trình</translation>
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
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Cờ tướng Tavoli</translation>
    </message>
</context>
<context>
    <name>tavoli::ChessBoard</name>
    <message>
        <source>Blue Goes First...</source>
        <translation>Bên Xanh đi trước...</translation>
    </message>
    <message>
        <source>Red Goes First...</source>
        <translation>Bên Đỏ đi trước...</translation>
    </message>
    <message>
        <source>OpenBook Items: %1</source>
        <translation>Số mục sách khai cuộc: %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Đã chọn: %1</translation>
    </message>
    <message>
        <source>Disabled.</source>
        <translation>Đang khóa.</translation>
    </message>
    <message>
        <source>Not Your Turn.</source>
        <translation>Chưa đến lượt bạn.</translation>
    </message>
    <message>
        <source>Killed: %1</source>
        <translation>Bị ăn: %1</translation>
    </message>
    <message>
        <source>Move Repetition: %1.%2-&gt;%3</source>
        <translation>Lặp nước: %1.%2-&gt;%3</translation>
    </message>
    <message>
        <source>No way for the king to run away!<byte value="xd"/>
<byte value="xd"/>
AI detect death is disabled and Forced-defence is ticked...</source>
        <translation>Tướng không còn đường chạy!<byte value="xd"/>
<byte value="xd"/>
Máy phát hiện chiếu bí đang tắt và Buộc phải chống chiếu đang bật...</translation>
    </message>
    <message>
        <source>The suicide move is not allowed: your king will be captured. </source>
        <translation>Không được đi nước tự sát: Tướng của bạn sẽ bị ăn. </translation>
    </message>
    <message>
        <source>This move does not make any sense.</source>
        <translation>Nước đi này không hợp lý.</translation>
    </message>
    <message>
        <source>Being Attacked...</source>
        <translation>Đang bị chiếu...</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Hết ván!</translation>
    </message>
    <message>
        <source>Game Over: %1 dies...<byte value="xd"/>
<byte value="xd"/>
%2 wins! </source>
        <translation>Hết ván: %1 chết...<byte value="xd"/>
<byte value="xd"/>
%2 thắng! </translation>
    </message>
    <message>
        <source>Game Over: %1 Wins!</source>
        <translation>Hết ván: %1 thắng!</translation>
    </message>
    <message>
        <source>I surrender! You Win! </source>
        <translation>Tôi xin thua! Bạn thắng! </translation>
    </message>
    <message>
        <source>Game Over: You Win!</source>
        <translation>Hết ván: Bạn thắng!</translation>
    </message>
    <message>
        <source>Hint Disabled When AI is Thinking...</source>
        <translation>Không thể xem gợi ý khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Hint N/A: the game is over.</source>
        <translation>Không có gợi ý: ván cờ đã kết thúc.</translation>
    </message>
    <message>
        <source>Hint N/A: the AI is to move.</source>
        <translation>Không có gợi ý: đang đến lượt máy.</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>Đang tìm gợi ý...</translation>
    </message>
    <message>
        <source>Hint N/A: no search finished in time.</source>
        <translation>Không có gợi ý: chưa lượt tìm nào xong kịp giờ.</translation>
    </message>
    <message>
        <source>Hint: %1 (%2, depth %3)</source>
        <translation>Gợi ý: %1 (%2, độ sâu %3)</translation>
    </message>
    <message>
        <source>Please allow me more time!</source>
        <translation>Hãy cho tôi thêm thời gian!</translation>
    </message>
    <message>
        <source>AI needs more time.</source>
        <translation>Máy cần thêm thời gian.</translation>
    </message>
    <message>
        <source>I Lose. You Win.</source>
        <translation>Tôi thua. Bạn thắng.</translation>
    </message>
    <message>
        <source>I Lose, You Win.</source>
        <translation>Tôi thua, bạn thắng.</translation>
    </message>
    <message>
        <source>Open Book Move Applies.</source>
        <translation>Đã đi nước theo sách khai cuộc.</translation>
    </message>
    <message>
        <source>Hint cancelled.</source>
        <translation>Đã hủy gợi ý.</translation>
    </message>
    <message>
        <source>Chess Board State (*.cbs)</source>
        <translation>Thế cờ (*.cbs)</translation>
    </message>
    <message>
        <source>File corrupted or Game Board State not Valid!</source>
        <translation>Tệp bị hỏng hoặc thế cờ không hợp lệ!</translation>
    </message>
    <message>
        <source>Load From *.cbs to current board...</source>
        <translation>Mở tệp *.cbs vào bàn cờ hiện tại...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>Đã mở ván cờ: %1</translation>
    </message>
    <message>
        <source>Chess State with King dead not Allowed to save.</source>
        <translation>Không được lưu thế cờ đã mất Tướng.</translation>
    </message>
    <message>
        <source>Save Current Board as *.cbs</source>
        <translation>Lưu bàn cờ hiện tại thành *.cbs</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>Chưa lưu được ván cờ: %1</translation>
    </message>
    <message>
        <source>Save Chess Move History as plain text...</source>
        <translation>Lưu biên bản nước đi dạng văn bản...</translation>
    </message>
    <message>
        <source>Plain History Text (*.txt)</source>
        <translation>Biên bản dạng văn bản (*.txt)</translation>
    </message>
    <message>
        <source>History Text Not Saved: %1</source>
        <translation>Chưa lưu được biên bản: %1</translation>
    </message>
    <message>
        <source>%1 Saved.</source>
        <translation>Đã lưu %1.</translation>
    </message>
    <message>
        <source>History Text Saved: %1</source>
        <translation>Đã lưu biên bản: %1</translation>
    </message>
    <message>
        <source>Back to Start. Undo N/A.</source>
        <translation>Đã về thế cờ ban đầu. Không thể hoàn tác.</translation>
    </message>
    <message>
        <source>Undo Disabled When AI is Thinking...</source>
        <translation>Không thể hoàn tác khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Too many Undo-s. Sorry</source>
        <translation>Rất tiếc, đã hoàn tác quá nhiều lần.</translation>
    </message>
    <message>
        <source>Only Maximum 3 UnDOs Per Game.</source>
        <translation>Mỗi ván chỉ được hoàn tác tối đa 3 lần.</translation>
    </message>
    <message>
        <source>You Have Used %1 UnDO (%2 Left).</source>
        <translation>Bạn đã hoàn tác %1 lần (còn %2 lần).</translation>
    </message>
    <message>
        <source>Undo: %1 Ply.</source>
        <translation>Hoàn tác: %1 nước.</translation>
    </message>
    <message>
        <source>Undo Limit Reset.</source>
        <translation>Đã đặt lại giới hạn hoàn tác.</translation>
    </message>
    <message>
        <source>Reverse Disabled When AI is Thinking...</source>
        <translation>Không thể đảo ngược khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Reverse Disabled When Game Disabled...</source>
        <translation>Không thể đảo ngược khi ván cờ đang bị khóa...</translation>
    </message>
    <message>
        <source>Reverse Disabled When The Game is Over.</source>
        <translation>Không thể đảo ngược khi ván cờ đã kết thúc.</translation>
    </message>
    <message>
        <source>Portable Game Notation (*.pgn)</source>
        <translation>Ký pháp ván cờ PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Save the game as PGN</source>
        <translation>Lưu ván cờ dạng PGN</translation>
    </message>
    <message>
        <source>PGN Not Saved: %1</source>
        <translation>Chưa lưu được PGN: %1</translation>
    </message>
    <message>
        <source>PGN Saved: %1</source>
        <translation>Đã lưu PGN: %1</translation>
    </message>
    <message>
        <source>Open a PGN game</source>
        <translation>Mở ván cờ PGN</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Không mở được %1: %2</translation>
    </message>
    <message>
        <source>PGN Not Opened: %1</source>
        <translation>Chưa mở được PGN: %1</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>không đọc được tệp.</translation>
    </message>
    <message>
        <source>it is larger than 16 MB.</source>
        <translation>tệp lớn hơn 16 MB.</translation>
    </message>
    <message>
        <source>%1. %2 - %3, %4 (%5 moves, %6)</source>
        <translation>%1. %2 - %3, %4 (%5 nước, %6)</translation>
    </message>
    <message>
        <source>The file holds %1 games. Which one?</source>
        <translation>Tệp có %1 ván cờ. Mở ván nào?</translation>
    </message>
    <message>
        <source>PGN Opened: %1 (%2 plies)</source>
        <translation>Đã mở PGN: %1 (%2 nửa nước)</translation>
    </message>
    <message>
        <source>Position Copied: %1</source>
        <translation>Đã sao chép thế cờ: %1</translation>
    </message>
    <message>
        <source>The pasted position cannot start a game: %1.</source>
        <translation>Thế cờ vừa dán không thể dùng để bắt đầu ván: %1.</translation>
    </message>
    <message>
        <source>Position Not Pasted: %1</source>
        <translation>Chưa dán được thế cờ: %1</translation>
    </message>
    <message>
        <source>Position Pasted: %1</source>
        <translation>Đã dán thế cờ: %1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>moves %1–%2</source>
        <translation>nước %1–%2</translation>
    </message>
    <message>
        <source>%1 loses: perpetual check (%2).</source>
        <translation>%1 thua: chiếu dai (%2).</translation>
    </message>
    <message>
        <source>%1 loses: perpetual chase (%2).</source>
        <translation>%1 thua: đuổi dai (%2).</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and both sides forced it (%1).</source>
        <translation>Hòa: thế cờ lặp lại ba lần và cả hai bên đều cố ý lặp (%1).</translation>
    </message>
    <message>
        <source>Draw: the position repeated three times and neither side forced it (%1).</source>
        <translation>Hòa: thế cờ lặp lại ba lần và không bên nào cố ý lặp (%1).</translation>
    </message>
    <message>
        <source>Draw: %1 moves by each side without a capture (%2).</source>
        <translation>Hòa: mỗi bên đã đi %1 nước mà không ăn quân nào (%2).</translation>
    </message>
    <message>
        <source>Game Over: %1</source>
        <translation>Hết ván: %1</translation>
    </message>
    <message>
        <source>Warning: %1 repeats by %2 (%3); once more and %1 loses.</source>
        <translation>Cảnh báo: %1 lặp nước bằng %2 (%3); lặp thêm lần nữa thì %1 thua.</translation>
    </message>
    <message>
        <source>perpetual check</source>
        <translation>chiếu dai</translation>
    </message>
    <message>
        <source>perpetual chase</source>
        <translation>đuổi dai</translation>
    </message>
    <message>
        <source>Thinking proceeding...</source>
        <translation>Đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Think</source>
        <translation>Máy đi</translation>
    </message>
    <message>
        <source>Red is Amlost Equal to Blue.</source>
        <translation>Đỏ và Xanh gần như cân bằng.</translation>
    </message>
    <message>
        <source>[%1] Red seems better than Blue: %2</source>
        <translation>[%1] Đỏ có vẻ nhỉnh hơn Xanh: %2</translation>
    </message>
    <message>
        <source>[%1] Blue seems better than Red: %2</source>
        <translation>[%1] Xanh có vẻ nhỉnh hơn Đỏ: %2</translation>
    </message>
    <message>
        <source>Board Images: %1</source>
        <translation>Hình bàn cờ: %1</translation>
    </message>
    <message>
        <source>Board Image Not Supported: Only BMP or JPEG: %1</source>
        <translation>Hình bàn cờ không được hỗ trợ, chỉ nhận BMP hoặc JPEG: %1</translation>
    </message>
    <message>
        <source>Board Image Not Readable: %1</source>
        <translation>Không đọc được hình bàn cờ: %1</translation>
    </message>
    <message>
        <source>Board Image Loaded: %1</source>
        <translation>Đã nạp hình bàn cờ: %1</translation>
    </message>
    <message>
        <source>%1 is asked to move now.</source>
        <translation>Đã yêu cầu %1 đi ngay.</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Đang khởi động %1...</translation>
    </message>
    <message>
        <source>%1: depth %2</source>
        <translation>%1: độ sâu %2</translation>
    </message>
    <message>
        <source>The engine %1 answered %2, which this board cannot play.</source>
        <translation>Engine %1 trả lời %2, nước mà bàn cờ này không đi được.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The engine stopped the game.</source>
        <translation>Engine đã dừng ván cờ.</translation>
    </message>
    <message>
        <source>Default: White</source>
        <translation>Mặc định: Trắng</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>Mặc định: Gỗ</translation>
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
    <name>tavoli::EnginePlayers</name>
    <message>
        <source>The engine %1 is no longer listed; our AI plays its side.</source>
        <translation>Engine %1 không còn trong danh sách; máy của chương trình sẽ cầm bên đó.</translation>
    </message>
    <message>
        <source>The engines list cannot be read (%1); our AI plays the side of %2.</source>
        <translation>Không đọc được danh sách engine (%1); máy của chương trình sẽ cầm bên của %2.</translation>
    </message>
    <message>
        <source>No engines listed (Tools &gt; Engines...)</source>
        <translation>Chưa có engine nào (Công cụ &gt; Engine...)</translation>
    </message>
    <message>
        <source>Player-1: %1</source>
        <translation>Người chơi 1: %1</translation>
    </message>
    <message>
        <source>Player-2: %1</source>
        <translation>Người chơi 2: %1</translation>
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
    <message>
        <source>Given to the program when it starts; quote an argument that holds spaces.</source>
        <translation>Truyền cho chương trình khi khởi động; đặt trong dấu ngoặc kép tham số có chứa dấu cách.</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>The Level&apos;s seconds</source>
        <translation>Theo số giây của Cấp độ</translation>
    </message>
    <message>
        <source>How long the engine thinks a move when it plays a side.</source>
        <translation>Thời gian engine nghĩ cho mỗi nước khi cầm một bên.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Tham số:</translation>
    </message>
    <message>
        <source>Move time:</source>
        <translation>Thời gian mỗi nước:</translation>
    </message>
</context>
<context>
    <name>tavoli::EvaluationGraph</name>
    <message>
        <source>Tools &gt; Analyse Game draws the evaluation here.</source>
        <translation>Công cụ &gt; Phân tích ván cờ vẽ đồ thị đánh giá ở đây.</translation>
    </message>
    <message>
        <source>After move %1: %2 %3</source>
        <translation>Sau nước %1: %2 %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Thế ban đầu: %1</translation>
    </message>
</context>
<context>
    <name>tavoli::GameAnalysisDock</name>
    <message>
        <source>Evaluation Graph</source>
        <translation>Đồ thị đánh giá</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Stop the game analysis; the game is left as it is.</source>
        <translation>Dừng phân tích ván cờ; ván cờ được giữ nguyên.</translation>
    </message>
    <message>
        <source>Game analysis refused while the AI thinks.</source>
        <translation>Không thể phân tích ván cờ khi máy đang suy nghĩ.</translation>
    </message>
    <message>
        <source>No move to analyse yet.</source>
        <translation>Chưa có nước đi nào để phân tích.</translation>
    </message>
    <message>
        <source>The game is being analysed already.</source>
        <translation>Ván cờ đang được phân tích rồi.</translation>
    </message>
    <message numerus="yes">
        <source>Analysing the game: %n position(s) at depth %1.</source>
        <translation>
            <numerusform>Đang phân tích ván cờ: %n thế cờ ở độ sâu %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game analysis cancelled; the game is as it was.</source>
        <translation>Đã hủy phân tích; ván cờ vẫn như cũ.</translation>
    </message>
    <message>
        <source>Analysis paused while the AI thinks</source>
        <translation>Tạm dừng phân tích trong khi máy suy nghĩ</translation>
    </message>
    <message>
        <source>Analysing the game: %v of %m</source>
        <translation>Đang phân tích ván cờ: %v trên %m</translation>
    </message>
    <message>
        <source>Game analysed. %1</source>
        <translation>Đã phân tích xong ván cờ. %1</translation>
    </message>
    <message>
        <source>%1: %2 ??, %3 ?, %4 ?!</source>
        <translation>%1: %2 ??, %3 ?, %4 ?!</translation>
    </message>
    <message>
        <source>Depth %1. %2; %3.</source>
        <translation>Độ sâu %1. %2; %3.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh</translation>
    </message>
</context>
<context>
    <name>tavoli::GameReview</name>
    <message>
        <source>Reviewing the game: End returns to it.</source>
        <translation>Đang xem lại ván cờ: bấm End để quay về.</translation>
    </message>
    <message>
        <source>The board shows move %1 of %2. Press End to return to the game.</source>
        <translation>Bàn cờ đang hiện nước %1 trên %2. Bấm End để quay về ván cờ.</translation>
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
    <name>tavoli::TMainForm</name>
    <message>
        <source>Right Click for more options</source>
        <translation>Nhấp chuột phải để xem thêm tùy chọn</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Đường dẫn: %1</translation>
    </message>
    <message>
        <source>Version: %1:%2</source>
        <translation>Phiên bản: %1:%2</translation>
    </message>
    <message>
        <source>Product: Tavoli Chinese Chess</source>
        <translation>Sản phẩm: Cờ tướng Tavoli</translation>
    </message>
    <message>
        <source>Application Timestamp: %1</source>
        <translation>Thời điểm tạo chương trình: %1</translation>
    </message>
    <message>
        <source>Recent Files Not Read: %1</source>
        <translation>Không đọc được danh sách tệp gần đây: %1</translation>
    </message>
    <message>
        <source>Tool Started: %1</source>
        <translation>Đã khởi chạy công cụ: %1</translation>
    </message>
    <message>
        <source>Tool Not Started: %1</source>
        <translation>Không khởi chạy được công cụ: %1</translation>
    </message>
    <message>
        <source>Tavoli Chinese Chess</source>
        <translation>Cờ tướng Tavoli</translation>
    </message>
    <message>
        <source>%1 [RELEASE]</source>
        <extracomment>The window&apos;s caption: the program&apos;s title, then the open game&apos;s file when there is one.</extracomment>
        <translation>%1 [RELEASE]</translation>
    </message>
    <message>
        <source>%1 [RELEASE] %2</source>
        <translation>%1 [RELEASE] %2</translation>
    </message>
    <message>
        <source>Would you really want to say Good Bye ?</source>
        <translation>Bạn thật sự muốn thoát chương trình?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ván mới</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Mở ván cờ</translation>
    </message>
    <message>
        <source>S&amp;ave Current Game</source>
        <translation>&amp;Lưu ván hiện tại</translation>
    </message>
    <message>
        <source>Save Current Game As</source>
        <translation>Lưu ván hiện tại với tên khác</translation>
    </message>
    <message>
        <source>&amp;Save History Plain Text</source>
        <translation>Lưu &amp;biên bản dạng văn bản</translation>
    </message>
    <message>
        <source>&amp;Open PGN...</source>
        <translation>Mở tệp &amp;PGN...</translation>
    </message>
    <message>
        <source>Save Game as &amp;PGN...</source>
        <translation>Lưu ván cờ dạng PG&amp;N...</translation>
    </message>
    <message>
        <source>Save Current OpenBook As</source>
        <translation>Lưu sách khai cuộc hiện tại thành tệp khác</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>&amp;Gần đây</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Hoàn tác</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Làm lại</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>Đảo &amp;ngược</translation>
    </message>
    <message>
        <source>&amp;Copy Position (FEN)</source>
        <translation>&amp;Sao chép thế cờ (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste Position (FEN)</source>
        <translation>&amp;Dán thế cờ (FEN)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Gợi ý</translation>
    </message>
    <message>
        <source>Hint (H)</source>
        <translation>Gợi ý (H)</translation>
    </message>
    <message>
        <source>&amp;Auto Play</source>
        <translation>Tự động đ&amp;i</translation>
    </message>
    <message>
        <source>When both sides are played by the AI, each move follows the last by itself.</source>
        <translation>Khi máy cầm quân cả hai bên, các nước đi tự nối tiếp nhau.</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Cấp độ</translation>
    </message>
    <message>
        <source>Seconds the AI thinks per move. Longer levels play stronger only with &quot;Play the deepest search&apos;s move&quot; on (Configurations, AI Options).</source>
        <translation>Số giây máy nghĩ cho mỗi nước. Cấp độ lâu hơn chỉ chơi mạnh hơn khi bật &quot;Đi nước của lượt tìm sâu nhất&quot; (Cấu hình, Tùy chọn AI).</translation>
    </message>
    <message>
        <source>S&amp;trength</source>
        <translation>&amp;Trình độ</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>Máy chơi hay đến mức nào, từ đối thủ cho người mới chơi đến toàn bộ sức cờ.</translation>
    </message>
    <message>
        <source>&amp;Side</source>
        <translation>&amp;Bên</translation>
    </message>
    <message>
        <source>&amp;Upper-Side (North)</source>
        <translation>Bên &amp;trên (Bắc)</translation>
    </message>
    <message>
        <source>&amp;Lower-Side (South)</source>
        <translation>Bên &amp;dưới (Nam)</translation>
    </message>
    <message>
        <source>&amp;Reverse Both</source>
        <translation>Đổi &amp;cả hai</translation>
    </message>
    <message>
        <source>Chess Images</source>
        <translation>Hình quân cờ</translation>
    </message>
    <message>
        <source>Swap Images</source>
        <translation>Đổi hình</translation>
    </message>
    <message>
        <source>Board Images</source>
        <translation>Hình bàn cờ</translation>
    </message>
    <message>
        <source>Reset AI Parameters</source>
        <translation>Đặt lại tham số AI</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Công &amp;cụ</translation>
    </message>
    <message>
        <source>&amp;Alway on top</source>
        <translation>Luôn ở &amp;trên cùng</translation>
    </message>
    <message>
        <source>&amp;Semi-transparency</source>
        <translation>&amp;Bán trong suốt</translation>
    </message>
    <message>
        <source>Analysis &amp;Panel</source>
        <translation>Bảng &amp;phân tích</translation>
    </message>
    <message>
        <source>&amp;Engines...</source>
        <translation>&amp;Engine...</translation>
    </message>
    <message>
        <source>&amp;Configurations</source>
        <translation>Cấu &amp;hình</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;What is this?</source>
        <translation>Đây là &amp;gì?</translation>
    </message>
    <message>
        <source>&amp;Visit website</source>
        <translation>&amp;Truy cập trang web</translation>
    </message>
    <message>
        <source>&amp;Check Update</source>
        <translation>&amp;Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Changes &amp;Log</source>
        <translation>&amp;Nhật ký thay đổi</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Sơ cấp</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Trung cấp</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Chuyên gia</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;AI</source>
        <translation>&amp;Máy</translation>
    </message>
    <message>
        <source>&amp;Human</source>
        <translation>&amp;Người</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ván mới</translation>
    </message>
    <message>
        <source>Open / Recent</source>
        <translation>Mở / Gần đây</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Think</source>
        <translation>Máy đi</translation>
    </message>
    <message>
        <source>UnDo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ủng hộ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Hoạt ảnh</translation>
    </message>
    <message>
        <source>Previous Move (Left)</source>
        <translation>Nước trước (Trái)</translation>
    </message>
    <message>
        <source>Next Move (Right)</source>
        <translation>Nước sau (Phải)</translation>
    </message>
    <message>
        <source>Default: White</source>
        <translation>Mặc định: Trắng</translation>
    </message>
    <message>
        <source>Default: Map</source>
        <translation>Mặc định: Gỗ</translation>
    </message>
    <message>
        <source>Save as Plain text</source>
        <translation>Lưu dạng văn bản</translation>
    </message>
    <message>
        <source>View as openbook format</source>
        <translation>Xem theo định dạng sách khai cuộc</translation>
    </message>
    <message>
        <source>View as human&apos;s language</source>
        <translation>Xem bằng lời</translation>
    </message>
    <message>
        <source>Copy To ClipBoard</source>
        <translation>Sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>New Game Disabled When AI is Thinking...</source>
        <translation>Không thể bắt đầu ván mới khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>Bắt đầu lại?</translation>
    </message>
    <message>
        <source>New Game.</source>
        <translation>Ván mới.</translation>
    </message>
    <message>
        <source>Load Game Disabled When AI is Thinking...</source>
        <translation>Không thể mở ván cờ khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Game Loaded: %1</source>
        <translation>Đã mở ván cờ: %1</translation>
    </message>
    <message>
        <source>Open PGN Disabled When AI is Thinking...</source>
        <translation>Không thể mở PGN khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Paste Position Disabled When AI is Thinking...</source>
        <translation>Không thể dán thế cờ khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Recent Files Not Saved: %1</source>
        <translation>Không lưu được danh sách tệp gần đây: %1</translation>
    </message>
    <message>
        <source>File Open Error: %1</source>
        <translation>Lỗi mở tệp: %1</translation>
    </message>
    <message>
        <source>Save Before Loading Another Game?</source>
        <translation>Lưu ván này trước khi mở ván khác?</translation>
    </message>
    <message>
        <source>Game Error: %1</source>
        <translation>Lỗi ván cờ: %1</translation>
    </message>
    <message>
        <source>Game Saved: %1</source>
        <translation>Đã lưu ván cờ: %1</translation>
    </message>
    <message>
        <source>Game Not Saved: %1</source>
        <translation>Chưa lưu được ván cờ: %1</translation>
    </message>
    <message>
        <source>It is a new Game!</source>
        <translation>Đây là ván mới!</translation>
    </message>
    <message>
        <source>Empty Game History.</source>
        <translation>Biên bản ván cờ còn trống.</translation>
    </message>
    <message>
        <source>Redo Disabled When AI is Thinking...</source>
        <translation>Không thể làm lại khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Redo Applies.</source>
        <translation>Đã làm lại.</translation>
    </message>
    <message>
        <source>Redo N/A.</source>
        <translation>Không có nước để làm lại.</translation>
    </message>
    <message>
        <source>Disabled When AI is Thinking...</source>
        <translation>Không dùng được khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Auto Play: On.</source>
        <translation>Tự động đi: Bật.</translation>
    </message>
    <message>
        <source>Auto Play: Off.</source>
        <translation>Tự động đi: Tắt.</translation>
    </message>
    <message>
        <source>Level (Seconds) = %1</source>
        <translation>Cấp độ (giây) = %1</translation>
    </message>
    <message>
        <source>Strength = %1 (%2)</source>
        <translation>Trình độ = %1 (%2)</translation>
    </message>
    <message>
        <source>Player-1: AI</source>
        <translation>Người chơi 1: Máy</translation>
    </message>
    <message>
        <source>Player-1: Human</source>
        <translation>Người chơi 1: Người</translation>
    </message>
    <message>
        <source>Player-2: AI</source>
        <translation>Người chơi 2: Máy</translation>
    </message>
    <message>
        <source>Player-2: Human</source>
        <translation>Người chơi 2: Người</translation>
    </message>
    <message>
        <source>Player Interfaces Reversed.</source>
        <translation>Đã đổi người điều khiển hai bên.</translation>
    </message>
    <message>
        <source>Chess Images Swaped: Red &lt;--&gt; Blue.</source>
        <translation>Đã đổi hình quân: Đỏ &lt;--&gt; Xanh.</translation>
    </message>
    <message>
        <source>Open Book not loaded.</source>
        <translation>Chưa nạp sách khai cuộc.</translation>
    </message>
    <message>
        <source>Save the current database as...</source>
        <translation>Lưu cơ sở dữ liệu hiện tại thành...</translation>
    </message>
    <message>
        <source>OpenBook (*.DAT);;All Files (*.*)</source>
        <translation>Sách khai cuộc (*.DAT);;Tất cả các tệp (*.*)</translation>
    </message>
    <message>
        <source>OpenBook Saved: %1</source>
        <translation>Đã lưu sách khai cuộc: %1</translation>
    </message>
    <message>
        <source>OpenBook Not Saved: %1 (%2)</source>
        <translation>Chưa lưu được sách khai cuộc: %1 (%2)</translation>
    </message>
    <message>
        <source>Reset Disabled When AI is Thinking...</source>
        <translation>Không thể đặt lại khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Reset Disabled When Game Disabled...</source>
        <translation>Không thể đặt lại khi ván cờ đang bị khóa...</translation>
    </message>
    <message>
        <source>Reset Disabled When The Game is Over.</source>
        <translation>Không thể đặt lại khi ván cờ đã kết thúc.</translation>
    </message>
    <message>
        <source>Reset AI Parameters to Default?</source>
        <translation>Đặt lại tham số AI về mặc định?</translation>
    </message>
    <message>
        <source>AI Parameters Reset.</source>
        <translation>Đã đặt lại tham số AI.</translation>
    </message>
    <message>
        <source>Database Items: %1 Loaded.</source>
        <translation>Đã nạp %1 mục từ cơ sở dữ liệu.</translation>
    </message>
    <message>
        <source>Open Book Disabled.</source>
        <translation>Sách khai cuộc đang tắt.</translation>
    </message>
    <message>
        <source>Website: This build has no web site; see the guide above.</source>
        <translation>Trang web: bản dựng này không có trang web; hãy xem phần hướng dẫn ở trên.</translation>
    </message>
    <message>
        <source>Tools List Not Read: %1</source>
        <translation>Không đọc được danh sách công cụ: %1</translation>
    </message>
    <message>
        <source>The engines list cannot be read, so it is left as it is.
%1</source>
        <translation>Không đọc được danh sách engine nên danh sách được giữ nguyên.
%1</translation>
    </message>
    <message>
        <source>The engines list cannot be saved.
%1</source>
        <translation>Không lưu được danh sách engine.
%1</translation>
    </message>
    <message>
        <source>Donate: This build has no donation page.</source>
        <translation>Ủng hộ: bản dựng này không có trang ủng hộ.</translation>
    </message>
    <message>
        <source>Exit Game Disabled When AI is Thinking...</source>
        <translation>Không thể thoát khi máy đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Analyse &amp;Game...</source>
        <translation>Phân tích &amp;ván cờ...</translation>
    </message>
    <message>
        <source>Search every position of the game to which depth?</source>
        <translation>Tìm kiếm mọi thế cờ của ván đến độ sâu nào?</translation>
    </message>
    <message>
        <source>Depth 6 (a few minutes for a long game)</source>
        <translation>Độ sâu 6 (vài phút với ván dài)</translation>
    </message>
    <message>
        <source>Depth 4 (quick)</source>
        <translation>Độ sâu 4 (nhanh)</translation>
    </message>
    <message>
        <source>Depth 8 (slow)</source>
        <translation>Độ sâu 8 (chậm)</translation>
    </message>
</context>
<context>
    <name>tavoli::TPagesDlg</name>
    <message>
        <source>Which engine plays this side when it is the computer&apos;s.</source>
        <translation>Động cơ nào chơi bên này khi bên này do máy tính chơi.</translation>
    </message>
    <message>
        <source>Our AI</source>
        <translation>AI của chương trình</translation>
    </message>
    <message>
        <source>%1 (not listed)</source>
        <translation>%1 (không có trong danh sách)</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Người</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Độ trong suốt</translation>
    </message>
    <message>
        <source>Value valid from 150 to 255</source>
        <translation>Giá trị hợp lệ từ 150 đến 255</translation>
    </message>
    <message>
        <source>Check Update When Program Loads</source>
        <translation>Kiểm tra cập nhật khi khởi động</translation>
    </message>
    <message>
        <source>Address of the update text: one line of version, download address and note</source>
        <translation>Địa chỉ văn bản cập nhật: một dòng gồm phiên bản, địa chỉ tải về và ghi chú</translation>
    </message>
    <message>
        <source>Show Information Window</source>
        <translation>Hiện cửa sổ thông tin</translation>
    </message>
    <message>
        <source>Allow Multiple Application</source>
        <translation>Cho phép chạy nhiều cửa sổ chương trình</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>cổ điển</translation>
    </message>
    <message>
        <source>Width x height of the window in pixels, such as 1200x900; empty for the classic size. The window remembers the size you leave it at.</source>
        <translation>Chiều rộng x chiều cao của cửa sổ tính bằng điểm ảnh, ví dụ 1200x900; để trống để dùng kích thước cổ điển. Cửa sổ nhớ kích thước bạn để lại lần trước.</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Phóng to tối đa</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>AI Detect Death</source>
        <translation>Máy phát hiện chiếu bí</translation>
    </message>
    <message>
        <source>Upper-side Player First the Next New Game</source>
        <translation>Bên trên đi trước ở ván mới tiếp theo</translation>
    </message>
    <message>
        <source>Forced defence</source>
        <translation>Buộc phải chống chiếu</translation>
    </message>
    <message>
        <source>Invalid Move Message (Forced Defence)</source>
        <translation>Báo nước đi sai (Buộc phải chống chiếu)</translation>
    </message>
    <message>
        <source>Show where a picked-up piece may go</source>
        <translation>Hiện các điểm quân đang cầm có thể đi tới</translation>
    </message>
    <message>
        <source>Red glow around a King in check</source>
        <translation>Viền đỏ quanh Tướng bị chiếu</translation>
    </message>
    <message>
        <source>File numbers above and below the board</source>
        <translation>Số cột ở trên và dưới bàn cờ</translation>
    </message>
    <message>
        <source>Auto play: the AI plays on when both sides are its own</source>
        <translation>Tự động đi: máy đi tiếp khi cầm quân cả hai bên</translation>
    </message>
    <message>
        <source>Asian rules</source>
        <translation>Luật châu Á</translation>
    </message>
    <message>
        <source>Warn only</source>
        <translation>Chỉ cảnh báo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Moves by each side without a capture after which the game is drawn (0: no limit).</source>
        <translation>Số nước mỗi bên đi mà không ăn quân thì ván cờ hòa (0: không giới hạn).</translation>
    </message>
    <message>
        <source>Words: piece and squares</source>
        <translation>Bằng lời: quân và các điểm</translation>
    </message>
    <message>
        <source>WXF (C2.5)</source>
        <translation>WXF (C2.5)</translation>
    </message>
    <message>
        <source>Chinese (%1)</source>
        <translation>Tiếng Trung (%1)</translation>
    </message>
    <message>
        <source>ICCS (H2-E2)</source>
        <translation>ICCS (H2-E2)</translation>
    </message>
    <message>
        <source>Coordinates (h2e2)</source>
        <translation>Tọa độ (h2e2)</translation>
    </message>
    <message>
        <source>Move notation</source>
        <translation>Ký hiệu nước đi</translation>
    </message>
    <message>
        <source>Repetition rulings</source>
        <translation>Xử lặp nước</translation>
    </message>
    <message>
        <source>Natural limit (moves)</source>
        <translation>Giới hạn không ăn quân (nước)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Blue Side</source>
        <translation>Bên Xanh</translation>
    </message>
    <message>
        <source>Red Side</source>
        <translation>Bên Đỏ</translation>
    </message>
    <message>
        <source>Priority of thinking thread</source>
        <translation>Độ ưu tiên của luồng suy nghĩ</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Rảnh</translation>
    </message>
    <message>
        <source>Time Critical</source>
        <translation>Khẩn cấp</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Tương tác</translation>
    </message>
    <message>
        <source>How well the AI plays, from a beginner&apos;s opponent to its full strength.</source>
        <translation>Máy chơi hay đến mức nào, từ đối thủ cho người mới chơi đến toàn bộ sức cờ.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Sách khai cuộc</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>Click Browse to select open book database</source>
        <translation>Bấm Duyệt để chọn cơ sở dữ liệu khai cuộc</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Bộ nhớ đệm</translation>
    </message>
    <message>
        <source>MTD (with Cache)</source>
        <translation>MTD (dùng bộ nhớ đệm)</translation>
    </message>
    <message>
        <source>Null Move</source>
        <translation>Nước trống</translation>
    </message>
    <message>
        <source>Quiescent Search.</source>
        <translation>Tìm kiếm tĩnh.</translation>
    </message>
    <message>
        <source>Play the deepest search&apos;s move (stronger)</source>
        <translation>Đi nước của lượt tìm sâu nhất (mạnh hơn)</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>The value is from 20 to 250 exclusive.</source>
        <translation>Giá trị nằm giữa 20 và 250 (không kể hai đầu).</translation>
    </message>
    <message>
        <source>0 = Idle</source>
        <translation>0 = Rảnh</translation>
    </message>
    <message>
        <source>1 = Lowest</source>
        <translation>1 = Thấp nhất</translation>
    </message>
    <message>
        <source>2 = Lower</source>
        <translation>2 = Thấp</translation>
    </message>
    <message>
        <source>3 = Normal</source>
        <translation>3 = Bình thường</translation>
    </message>
    <message>
        <source>4 = Higher</source>
        <translation>4 = Cao</translation>
    </message>
    <message>
        <source>5 = Highest</source>
        <translation>5 = Cao nhất</translation>
    </message>
    <message>
        <source>6 = TimeCritical</source>
        <translation>6 = Khẩn cấp</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Trình độ</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Luồng</translation>
    </message>
    <message>
        <source>AI Options</source>
        <translation>Tùy chọn AI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Reset AI</source>
        <translation>Đặt lại AI</translation>
    </message>
    <message>
        <source>Database Selected.</source>
        <translation>Đã chọn cơ sở dữ liệu.</translation>
    </message>
    <message>
        <source>Openbook Not Verified.</source>
        <translation>Sách khai cuộc chưa được kiểm tra.</translation>
    </message>
    <message>
        <source>No book file named: the built-in lines are loaded.</source>
        <translation>Dùng sách có sẵn.</translation>
    </message>
    <message>
        <source>Openbook Not Found.</source>
        <translation>Không tìm thấy sách khai cuộc.</translation>
    </message>
    <message>
        <source>The Window value must be a whole number from %1 to %2.</source>
        <translation>Giá trị Cửa sổ phải là số nguyên từ %1 đến %2.</translation>
    </message>
    <message>
        <source>The window size must be a width and a height, such as 1200x900, or empty.</source>
        <translation>Kích thước cửa sổ phải gồm chiều rộng và chiều cao, ví dụ 1200x900, hoặc để trống.</translation>
    </message>
    <message>
        <source>Select Open Book Database</source>
        <translation>Chọn cơ sở dữ liệu khai cuộc</translation>
    </message>
    <message>
        <source>Chess Open Book Database (*.cob);;OpenBook (*.DAT *.dat);;All Files (*)</source>
        <translation>Cơ sở dữ liệu khai cuộc (*.cob);;Sách khai cuộc (*.DAT *.dat);;Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Database selected.</source>
        <translation>Đã chọn cơ sở dữ liệu.</translation>
    </message>
    <message>
        <source>Like to reload OpenBook Database?</source>
        <translation>Nạp lại cơ sở dữ liệu khai cuộc?</translation>
    </message>
    <message>
        <source>Database Reloaded!</source>
        <translation>Đã nạp lại cơ sở dữ liệu!</translation>
    </message>
    <message>
        <source>Openbook Error!</source>
        <translation>Lỗi sách khai cuộc!</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language setting&apos;s item that follows the desktop&apos;s language.</extracomment>
        <translation>Theo hệ thống</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>tavoli::ThinkingMachine</name>
    <message>
        <source>King Killed Immediately.</source>
        <translation>Ăn Tướng ngay.</translation>
    </message>
    <message>
        <source>Openbook database applied.</source>
        <translation>Đã dùng sách khai cuộc.</translation>
    </message>
    <message>
        <source>OpenBook Move: %1</source>
        <translation>Nước theo sách khai cuộc: %1</translation>
    </message>
    <message>
        <source>Best Move Fetched From the Cache.</source>
        <translation>Đã lấy nước tốt nhất từ bộ nhớ đệm.</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Đang suy nghĩ...</translation>
    </message>
    <message>
        <source>Depth: %1 + %2%</source>
        <translation>Độ sâu: %1 + %2%</translation>
    </message>
    <message>
        <source>AI: %1</source>
        <translation>Máy: %1</translation>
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
<context>
    <name>tavoli::UpdateChecker</name>
    <message>
        <source>Update Check Failed.</source>
        <translation>Kiểm tra cập nhật thất bại.</translation>
    </message>
    <message>
        <source>Update Check: %1</source>
        <translation>Kiểm tra cập nhật: %1</translation>
    </message>
    <message>
        <source>The answer is longer than %1 bytes.</source>
        <translation>Câu trả lời dài hơn %1 byte.</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds from %2</source>
        <translation>Không nhận được câu trả lời đầy đủ từ %2 trong vòng %1 giây</translation>
    </message>
    <message>
        <source>Abandoned.</source>
        <translation>Đã bỏ dở.</translation>
    </message>
    <message>
        <source>The answer is not text.</source>
        <translation>Câu trả lời không phải là văn bản.</translation>
    </message>
    <message>
        <source>The answer is empty.</source>
        <translation>Câu trả lời trống.</translation>
    </message>
    <message>
        <source>The answer has more than one line.</source>
        <translation>Câu trả lời có nhiều hơn một dòng.</translation>
    </message>
    <message>
        <source>The answer holds no version number.</source>
        <translation>Câu trả lời không có số phiên bản.</translation>
    </message>
    <message>
        <source>Version: %1 @%2 is available. 
Please Click OK to Download the lastest Version. 
(Need Close Current Application)</source>
        <translation>Đã có phiên bản %1 @%2. 
Hãy bấm OK để tải phiên bản mới nhất. 
(Cần đóng chương trình hiện tại)</translation>
    </message>
    <message>
        <source>Already running.</source>
        <translation>Đang chạy rồi.</translation>
    </message>
    <message>
        <source>No update address is set.</source>
        <translation>Chưa đặt địa chỉ cập nhật.</translation>
    </message>
    <message>
        <source>Check Update Failed: No Internet?</source>
        <translation>Kiểm tra cập nhật thất bại: không có Internet?</translation>
    </message>
    <message>
        <source>Not a web address: %1</source>
        <translation>Không phải địa chỉ web: %1</translation>
    </message>
    <message>
        <source>The Version in Server: %1 [You have even a newer version]</source>
        <translation>Phiên bản trên máy chủ: %1 [Bạn đang có phiên bản mới hơn]</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>The Latest Version: %1 @%2</source>
        <translation>Phiên bản mới nhất: %1 @%2</translation>
    </message>
    <message>
        <source>Download At: %1</source>
        <translation>Tải về tại: %1</translation>
    </message>
    <message>
        <source>The download address is not a web address.</source>
        <translation>Địa chỉ tải về không phải là địa chỉ web.</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Không mở được %1</translation>
    </message>
</context>
</TS>
