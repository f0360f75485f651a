<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Tích hợp trình duyệt đang tắt trong cài đặt của Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 giờ %2 phút</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 phút %2 giây</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>Kích thước đã tải không khớp</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Không thể đọc tệp đã tải xong</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Không thể ghi vào ổ đĩa</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Không thể di chuyển tệp đã tải xong</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Không thể đổi tên tệp đã tải xong</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Máy chủ bỏ qua yêu cầu tải theo đoạn (Range)</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Không tìm thấy bản tải xuống</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Đã có bản tải xuống với ID này</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Không ở trạng thái tải xuống</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Không ở trạng thái tạm dừng</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Không thể tạo yêu cầu</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Không có chức năng xử lý ảnh</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Tệp đã thay đổi trên máy chủ</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>ID tải xuống không hợp lệ</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp bị lỗi</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>Không tìm thấy tools/yt-dlp/yt-dlp</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Không thể chuẩn bị yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Không thể khởi động yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Không thể tạo đường ống (pipe)</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Không thể cắt đoạn khỏi video</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Không tìm thấy mục trong danh sách</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>Mục trong danh sách không phải là tệp thông thường</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>Mục trong danh sách lớn hơn 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>Mục trong danh sách có ID mà chương trình không bao giờ cấp</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Lỗi SQLite không xác định</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>Máy chủ không có tệp này (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Máy chủ yêu cầu tên người dùng và mật khẩu (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Máy chủ không cho phép tải xuống này (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Máy chủ đang bận hoặc gặp sự cố (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Máy chủ đã từ chối yêu cầu (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Không tìm thấy máy chủ %1</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Không thể kết nối đến máy chủ %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Không tìm thấy proxy %1</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Không thể kết nối đến proxy %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Máy chủ %1 không phản hồi kịp thời</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Không thể tạo kết nối bảo mật đến %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>Chứng chỉ của %1 không đáng tin cậy</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>Kết nối đến %1 bị ngắt</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>Máy chủ %1 đã kết thúc truyền tải sớm</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Quá nhiều lần chuyển hướng từ %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>Máy chủ %1 không gửi phản hồi nào</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>Địa chỉ không phải là liên kết http hoặc https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Truyền tải từ %1 không thành công: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Không thể kết nối đến máy chủ cập nhật</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Máy chủ đã gửi một trang web thay vì tệp</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Không thể tải bản cập nhật</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Không thể tạo tệp tạm: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Không thể mở tệp cập nhật</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Ổ đĩa đã đầy: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Không thể ghi danh sách: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Không thể ghi tệp cập nhật</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Không thể giải nén bản cập nhật yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Không thể dùng thư mục thời gian chạy %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Thư mục thời gian chạy %1 không thuộc riêng người dùng này</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Không thể tạo thư mục thời gian chạy %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Không xác định được thư mục dữ liệu</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Không xác định được thư mục cấu hình</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Không thể mở tệp khóa %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Không thể khóa %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Không thể xóa %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Không thể mở cơ sở dữ liệu tải xuống: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Không thể đọc danh sách cập nhật</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>Chữ ký của bản cập nhật không hợp lệ</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>Danh sách cập nhật không hợp lệ</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Không thể xác minh tệp cập nhật</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Không thể bắt đầu cập nhật</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Không có chương trình nào để khởi động</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Không thể khởi động %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Không thể tạo thư mục làm việc trong thư mục tải xuống</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Không có phụ đề bằng ngôn ngữ đã chọn; đã thêm phụ đề bằng ngôn ngữ gốc của video</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Không có phụ đề nào cho video này</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 không còn là tệp tạm do lượt tải xuống này tạo ra</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>Cơ sở dữ liệu tải xuống đã báo lỗi: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Không thể xóa phông nền: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>Không tìm thấy ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>Không thể khởi động ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Chuyển đổi hình ảnh đã quá thời gian chờ</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Không thể chuyển đổi hình ảnh</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Không thể ghi hình ảnh</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Không thể lưu hình ảnh</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Không thể đọc hình ảnh</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Không thể tạo thư mục tạm</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>Hình ảnh trống</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Không tìm thấy tệp mô hình: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>Đầu ra của mô hình không phù hợp: cần ít nhất %1 giá trị dấu phẩy động, nhận được %2 giá trị</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 không phải là thư viện ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 quá cũ đối với chương trình này; cần phiên bản 1.%2 trở lên</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>Không tìm thấy %1</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Không thể tải thư viện ONNX Runtime (%1). Hãy đặt tệp %2 vào thư mục %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>Hình ảnh quá lớn: %1 × %2 điểm ảnh. Chỉ có thể chuyển đổi hình ảnh có tối đa %3 megapixel.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>Ảnh động quá lớn: %1 khung hình, mỗi khung %2 × %3 điểm ảnh. Chỉ có thể chuyển đổi ảnh động có tổng cộng tối đa %4 megapixel.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Đang tải...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Giới thiệu về Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Trình quản lý tải xuống hiệu năng cao với tải đa kết nối, tạm dừng/tiếp tục, giới hạn tốc độ và tích hợp trình duyệt.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Thông báo của bên thứ ba</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Các nhà phát triển Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Tất cả tệp đã tải xong. Máy tính sẽ tắt sau %1 giây.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Tất cả tệp đã tải xong. Máy tính sẽ chuyển sang chế độ ngủ sau %1 giây.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Tắt ngay</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Ngủ ngay</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Không thể kết nối với D-Bus của hệ thống.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Dịch vụ quản lý nguồn (systemd-logind) không chạy.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Hệ thống không cho phép người dùng này làm việc đó.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Phản hồi của hệ thống: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Không thể tắt máy tính.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Không thể chuyển máy tính sang chế độ ngủ.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Tải hàng loạt</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Nhập URL rồi nhấn Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Xóa mục đã chọn</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Bắt đầu tải ngay</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Dán từ bảng tạm</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>Đã thêm %n tải xuống, %1 thất bại.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Không tìm thấy tệp tải xuống</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Không thể mở: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Đây không phải là danh sách phát</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Không thể tải xuống video phát trực tiếp</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Đây là trang danh sách. Hãy mở video rồi thử lại.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Không tìm thấy video nào có thể tải xuống trên trang này</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Nội dung này được bảo vệ bằng DRM, không thể tải xuống.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Địa chỉ không hợp lệ</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>Không tìm thấy công cụ video. Hãy cài đặt lại Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Không thể đọc video này</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Chỉ có thể tải xuống liên kết http và https</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Chất lượng không hợp lệ</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Đang tìm chất lượng của các video khác. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Có quá nhiều lượt tải xuống đang chờ xác nhận. Hãy thử lại khi các lượt đang chờ đã được xác nhận.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Thông tin tải xuống</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Lưu vào thư mục:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Chỉ âm thanh</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Chất lượng:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Chỉ tải một đoạn</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Kết thúc:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Định dạng gốc</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (biểu tượng)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Định dạng ảnh:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Tự động xóa nền</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Tốc độ thông minh</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Tải xuống sẽ chậm lại khi đang mở trò chơi, video toàn màn hình hoặc cuộc gọi video, và trở lại tốc độ cũ khi chúng được đóng.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Không làm gì</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Mở thư mục chứa tệp</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Vì lý do an toàn, chương trình không bao giờ tự chạy; thay vào đó, thư mục chứa nó sẽ được mở.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Khi xong:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Bắt đầu tải</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Tải sau</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Định dạng này không hỗ trợ độ trong suốt, nền sẽ thành màu trắng.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>Thời điểm kết thúc phải sau thời điểm bắt đầu.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Không thể tạo thư mục lưu.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>Trong hàng đợi</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Sẽ thử lại</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>K</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Còn lại</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Lần thử cuối</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Xóa tải xuống</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Tải xuống này đang chạy. Bạn có chắc muốn xóa không?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Xóa các tải xuống</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Tệp: %1
Vị trí: %2
Kích thước: %3
Địa chỉ: %4
Kết nối: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>Seçili %n indirme silinsin mi?</source>
        <translation>
            <numerusform>Xóa %n tải xuống đã chọn?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Hàng đợi: các tải xuống đang chờ trong hàng đợi được đánh dấu “%1”</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Trạng thái tải xuống</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Đã tải:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Tốc độ:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Thời gian còn lại:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Có thể tiếp tục:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Điểm bắt đầu của từng kết nối trong tệp và tiến độ của nó</translation>
    </message>
    <message>
        <source>No</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Đã tải</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Giới hạn tốc độ của lượt tải này</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Tối đa:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Thay đổi được áp dụng ngay. Các lượt tải khác không bị ảnh hưởng.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Tải xuống hoàn tất</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Tải xuống thất bại</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Đang chuẩn bị tệp</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Đang tải xuống</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Mất kết nối, sẽ thử lại</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>%1/sn</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%%1 %2</source>
        <extracomment>The window&apos;s title: %1 is the percentage done (a whole number), %2 the file&apos;s name</extracomment>
        <translation>%1% %2</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Không, sẽ tải lại từ đầu nếu tạm dừng</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Lỗi, đang thử lại</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Đang nhận dữ liệu</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Ẩn chi tiết</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Chi tiết &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Với lượt tải video và âm thanh, giới hạn có hiệu lực sau khi tạm dừng rồi tiếp tục tải.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Cài tiện ích trình duyệt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome hoặc Chromium:&lt;/b&gt; Mở trang cửa hàng bằng &lt;b&gt;Cài vào Chrome&lt;/b&gt;, nhấn &lt;b&gt;Thêm vào Chrome&lt;/b&gt; rồi chọn &lt;b&gt;Thêm tiện ích&lt;/b&gt; khi Chrome hỏi.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Mở cùng trang đó trong Edge bằng &lt;b&gt;Cài vào Edge&lt;/b&gt;. Trước tiên chọn &lt;b&gt;Cho phép tiện ích từ các cửa hàng khác&lt;/b&gt; ở đầu trang, sau đó nhấn nút thêm trên trang rồi chọn &lt;b&gt;Thêm tiện ích&lt;/b&gt; khi Edge hỏi.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Đang chờ tiện ích kết nối...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Cài vào Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Cài vào Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;Tiện ích đã kết nối.&lt;/b&gt; Từ giờ các tải xuống sẽ chuyển sang Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Đã mở trang cửa hàng. Hãy nhấn Thêm vào Chrome.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Đã mở trang cửa hàng trong Edge. Hãy cho phép tiện ích từ các cửa hàng khác rồi thêm tiện ích.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Không thể khởi động trình duyệt: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>Âm nhạc</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Tệp nén</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Tất cả tải xuống</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Chưa hoàn tất</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Đã hoàn tất</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Tìm kiếm...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tác vụ</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>Thêm &amp;URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>Tải &amp;hàng loạt</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Tải danh sách &amp;phát...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Thêm từ &amp;bảng tạm</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>Tệ&amp;p</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Mở</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Mở &amp;thư mục</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>Th&amp;uộc tính</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Chọn tất &amp;cả</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>Tải x&amp;uống</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Tiếp tục</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>Tạm &amp;dừng</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>Hủ&amp;y</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>Thử &amp;lại</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>Dừng tất &amp;cả</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Xóa &amp;mục đã xong</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Xóa mục &amp;bị lỗi</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>Chạy &amp;hàng đợi</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Dừ&amp;ng hàng đợi</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>&amp;Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>Lậ&amp;p lịch</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>Cà&amp;i đặt</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>Thu nhỏ xuống &amp;khay hệ thống</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>Cài &amp;tiện ích trình duyệt</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Thêm URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Dừng tất cả</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Xóa đã xong</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Lập lịch</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Chạy hàng đợi</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Dừng hàng đợi</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Tốc độ: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Đang chạy: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Tải danh sách phát</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>Địa chỉ danh sách phát YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Đây không phải là địa chỉ danh sách phát YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Các tải xuống đang chạy sẽ dừng lại và tiếp tục từ chỗ đã dừng khi mở lại chương trình. Bạn có muốn thoát không?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n tải xuống đang chạy</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Khi tải xong tất cả</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Không làm gì</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Tắt máy tính</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Chuyển sang chế độ ngủ</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Chương trình vẫn đang chạy nền. Để đóng chương trình, hãy nhấp chuột phải vào biểu tượng của nó trong khay hệ thống và chọn Thoát.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>không có quyền ghi vào thư mục này</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>ổ đĩa đã đầy</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Không thể lưu danh sách tải xuống: %1 (%2). Đang thử lại.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Lượt tải xuống từ trình duyệt đang chờ xác nhận: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Tải xuống mới</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Nhập URL tải xuống...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Dán từ bảng tạm</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL referer (không bắt buộc)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Nơi lưu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Lưu vào thư mục:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Tự động lấy từ máy chủ</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Mặc định: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookie để xác thực</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookie:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Số kết nối tối đa:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Bắt đầu tải ngay</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Không thể thêm tải xuống: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>Hàng đợi đang chạy: tải xuống này vẫn sẽ bắt đầu ngay khi hàng đợi còn chỗ cho nó.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Địa chỉ không được chứa dấu cách.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>Địa chỉ phải bắt đầu bằng http://, https:// hoặc ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel không thể tải các địa chỉ bắt đầu bằng “%1”: địa chỉ phải bắt đầu bằng http://, https:// hoặc ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Địa chỉ không hợp lệ.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Địa chỉ thiếu tên máy chủ sau “%1”.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Tải danh sách phát</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Đang đọc danh sách...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Video - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Chỉ âm thanh - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Chỉ âm thanh - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Thêm số thứ tự trong danh sách vào đầu tên tệp</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Tốc độ thông minh</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Chất lượng:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Lưu vào thư mục:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Bắt đầu tải</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Tải sau</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Không thể đọc danh sách.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Danh sách phát</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Danh sách này không có video nào tải được.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Bắt đầu tải (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Chọn thư mục lưu</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Không thể tạo thư mục lưu.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Lịch hẹn</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Bắt đầu hoặc dừng các tệp đang chờ tải vào giờ bạn chọn. Chương trình phải đang mở; nó tự chạy ngầm khi máy tính khởi động.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Thêm tác vụ</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Chạy ngay</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Lần chạy tiếp theo</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Bắt đầu hàng đợi</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Dừng hàng đợi</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Bắt đầu hàng đợi, tắt máy khi xong</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Bắt đầu hàng đợi, ngủ khi xong</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Sửa tác vụ</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Thao tác:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Giờ:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Một lần</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Các ngày đã chọn</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Lặp lại:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Các ngày:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Không làm gì</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Tắt máy tính</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Chuyển sang chế độ ngủ</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Khi hàng đợi xong:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Bật tác vụ</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Hãy chọn ít nhất một ngày.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>Thời điểm đã chọn đã qua.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Xóa tác vụ</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Xóa tác vụ đã lên lịch này?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Chạy nền khi máy tính khởi động</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Khởi động ở dạng thu nhỏ</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Ẩn xuống khay hệ thống khi thu nhỏ</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Thu nhỏ xuống khay hệ thống khi đóng cửa sổ</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Hỏi khi thoát nếu còn tải xuống đang chạy</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Hành vi</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Bắt địa chỉ tải xuống được sao chép</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Khi sao chép liên kết tới một tệp, danh sách video hoặc chương trình, cửa sổ tải xuống sẽ mở ra.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Số tải xuống đồng thời tối đa:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Thư mục mặc định</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Thư mục tải xuống mặc định:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Bật giới hạn tốc độ chung</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Giới hạn chung:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Cài đặt thử lại</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Số lần thử lại tối đa:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> giây</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Độ trễ thử lại:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Thời gian chờ kết nối:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Thời gian chờ đọc:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Số kết nối mỗi tệp:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>Tự động chọn từ 1 đến 32 tùy theo kích thước tệp.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Cài đặt proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Dùng cài đặt proxy của hệ thống</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Loại proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Máy chủ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Chuyển các tải xuống của trình duyệt sang Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Khi tắt, trình duyệt sẽ tự tải tệp và nút video cũng không hoạt động. Tiện ích hoạt động trên Chrome và Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Cài tiện ích trình duyệt</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Tích hợp trình duyệt</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Họ phông chữ:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Cỡ chữ:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Chọn thư mục tải xuống mặc định</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>Ngôn ngữ sẽ thay đổi khi mở lại chương trình.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Bạn có chắc muốn đặt lại mọi cài đặt về mặc định không?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Mật khẩu được mã hóa và chỉ lưu cho tài khoản người dùng này.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Nếu bạn không chọn thư mục khác, tệp sẽ được lưu tại đây vào một thư mục con theo loại: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Hãy nhập đường dẫn đầy đủ của thư mục tải xuống, bắt đầu bằng /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Không thể lưu gì vào thư mục %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Hãy chọn thư mục khác. Cài đặt chưa được lưu.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Giới hạn tốc độ chung</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Bật giới hạn tốc độ chung</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Giới hạn:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Giới hạn tốc độ theo lịch</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Bật giới hạn tốc độ theo lịch</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Từ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Trong khoảng giờ này, giới hạn này được áp dụng thay cho giới hạn chung. Khoảng giờ có thể qua nửa đêm, ví dụ 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Bạn có thể đặt tốc độ cho từng tải xuống trong thẻ Giới hạn tốc độ ở cửa sổ của tải xuống đó. Với tải xuống video và âm thanh, giới hạn mới có hiệu lực khi tải xuống được tạm dừng rồi tiếp tục.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Giờ bắt đầu và giờ kết thúc không được trùng nhau.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Tải cả phụ đề</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Tất cả ngôn ngữ</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Nhúng vào video</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Phụ đề không thành tệp riêng, có thể bật hoặc tắt trong trình phát.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Mở cửa sổ</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Dừng tất cả tải xuống</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Đang kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Không thể kiểm tra cập nhật: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel đã là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Cập nhật Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 có bản cập nhật bảo mật quan trọng.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 đã sẵn sàng để cài đặt.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Không thể bắt đầu cập nhật: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Bản dựng này không có máy chủ cập nhật nên không kiểm tra cập nhật.</translation>
    </message>
</context>
</TS>
