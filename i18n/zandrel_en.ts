<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Browser integration is turned off in Zandrel&apos;s settings</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>Downloaded size does not match the expected size</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Cannot read the finished file</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Cannot write to disk</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Cannot move the finished file</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Cannot rename the finished file</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>The server ignored the range request</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Download not found</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>A download with this ID already exists</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Not downloading</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Not paused</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Cannot create the request</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Image processing is not available</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>The file changed on the server</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>Invalid download ID</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp failed</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp not found</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Cannot prepare yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Cannot start yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Cannot create a pipe</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Cannot cut the section out of the video</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>List entry not found</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>The list entry is not a regular file</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>The list entry is larger than 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>The list entry has an ID the program never assigns</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Unknown SQLite error</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>The server has no such file (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>The server asks for a user name and password (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>The server does not allow this download (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>The server is busy or having trouble (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>The server refused the request (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Could not find the server %1</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Could not connect to the server %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Could not find the proxy %1</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Could not connect to the proxy %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>The server %1 did not answer in time</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Could not make a secure connection to %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>The certificate of %1 is not trusted</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>The connection to %1 broke off</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>The server %1 ended the transfer early</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Too many redirects from %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>The server %1 sent no answer</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>The address is not an http or https link</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>The transfer from %1 failed: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Cannot connect to the update server</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>The site sent a web page instead of the file</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>The update could not be downloaded</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Cannot create temp file: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Cannot open the update file</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>The disk is full: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Cannot write list: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Cannot write the update file</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Cannot unpack the yt-dlp update</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Cannot use the runtime folder %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>The runtime folder %1 is not private to this user</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Cannot create the runtime folder %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>No data folder is known</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>No configuration folder is known</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Cannot open the lock file %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Cannot lock %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Cannot remove %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Cannot open the download database: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Cannot read the update list</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>The update&apos;s signature is not valid</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>The update list is not valid</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>The update file could not be verified</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Cannot start the update</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>No program to start</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Cannot create a working folder in the download folder</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Subtitles in the chosen language were not available, the video&apos;s own language was added</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>No subtitles were available for this video</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 is no longer the temporary file this download made</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>The download database reported an error: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Could not remove the background: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg not found</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>Could not start ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Image conversion timed out</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Could not convert the image</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Could not write the image</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Could not save the image</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Could not read the image</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Could not create a temporary folder</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>The image is empty</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Model file not found: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>The model&apos;s output is not usable: at least %1 floating-point values were expected, %2 values came</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 is not an ONNX Runtime library</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 is too old for this program; version 1.%2 or newer is needed</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>The ONNX Runtime library could not be loaded (%1). Put the file %2 in the folder %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>The image is too large: %1 × %2 pixels. Only images of up to %3 megapixels can be converted.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>The animation is too large: %1 frames of %2 × %3 pixels each. Only animations of up to %4 megapixels in all can be converted.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>About Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>A high-performance download manager with multi-connection downloading, pause/resume, speed limiting and browser integration.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Third-Party Notices</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Zandrel developers</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>All downloads are finished. The computer will shut down in %1 seconds.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>All downloads are finished. The computer will go to sleep in %1 seconds.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Shut Down Now</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Sleep Now</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>There is no connection to the system&apos;s D-Bus.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>The power management service (systemd-logind) is not running.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>The system does not allow this user to do that.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>The system answered: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>The computer could not be shut down.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>The computer could not be put to sleep.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Batch Download</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Enter a URL and press Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Start downloads immediately</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>Added %n download, %1 failed.</numerusform>
            <numerusform>Added %n downloads, %1 failed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Download not found</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Could not open: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>This is not a playlist</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Live streams cannot be downloaded</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>This is a list page. Open the video and try again.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>No downloadable video was found on this page</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>This content is protected by DRM and cannot be downloaded.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Invalid address</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>The video tool was not found. Reinstall Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>This video could not be read</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Only http and https links can be downloaded</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Invalid quality</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Qualities of other videos are being looked up. Try again in a moment.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Too many downloads are waiting for confirmation. Try again once the waiting ones have been confirmed.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Download Information</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Save to folder:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Download only a part</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Original format</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (icon)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Image format:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Remove the background automatically</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Smart speed</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>The download slows down while a game, a full-screen video or a video call is open, and returns to its former speed once they are closed.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Open its folder</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>For safety, programs are never run by themselves; their folder is opened instead.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>When done:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Start Download</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Download Later</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Select Destination Folder</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>This format has no transparency: the background becomes white.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>The end time must be after the start time.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>The destination folder could not be created.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Will retry</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>K</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Time Left</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Transfer Rate</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Last Try</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Remove Download</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>This download is still in progress. Are you sure you want to remove it?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Remove Downloads</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>File: %1
Location: %2
Size: %3
URL: %4
Connections: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Open Folder</translation>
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
            <numerusform>Remove %n selected download?</numerusform>
            <numerusform>Remove the %n selected downloads?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Queue: downloads waiting in the queue are marked “%1”</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Download Status</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Downloaded:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Time left:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Resumable:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Where each connection starts in the file, and its progress</translation>
    </message>
    <message>
        <source>No</source>
        <translation>#</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Limit this download&apos;s speed</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>At most:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Changes apply at once. Other downloads are not affected.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Download Complete</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Preparing the file</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Connection lost, will retry</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>Queued</translation>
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
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>No, it starts over if paused</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Error, retrying</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Receiving data</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Hide details</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Details &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>For video and audio downloads, the limit takes effect once the download is paused and resumed.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Install Browser Extension</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome or Chromium:&lt;/b&gt; Open the store page with &lt;b&gt;Install in Chrome&lt;/b&gt;, press &lt;b&gt;Add to Chrome&lt;/b&gt; and, when Chrome asks, choose &lt;b&gt;Add extension&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Open the same page in Edge with &lt;b&gt;Install in Edge&lt;/b&gt;. First choose &lt;b&gt;Allow extensions from other stores&lt;/b&gt; at the top of the page, then press the page&apos;s add button and, when Edge asks, choose &lt;b&gt;Add extension&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Waiting for the extension to connect...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Install in Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Install in Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;The extension is connected.&lt;/b&gt; Downloads will now come to Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>The store page has opened. Press Add to Chrome.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>The store page has opened in Edge. Allow extensions from other stores, then add the extension.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Could not start the browser: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Compressed</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>All Downloads</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tasks</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;Add URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>&amp;Batch Download</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Download &amp;Playlist...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Add from &amp;Clipboard</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Open &amp;Folder</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>Re&amp;try</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>Pause &amp;All</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Clear &amp;Completed</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Clear &amp;Failed</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>Start &amp;Queue</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>St&amp;op Queue</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>Speed &amp;Limiter</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>Sc&amp;heduler</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Minimize to System Tray</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Check for Updates</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>Install &amp;Browser Extension</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Add URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Pause All</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Clear Done</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Start Queue</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Stop Queue</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Active: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>YouTube playlist URL:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>This is not a YouTube playlist URL.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Downloads in progress will be paused and will resume where they left off when the program is opened again. Quit now?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n active download</numerusform>
            <numerusform> - %n active downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;When All Are Done</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Do Nothing</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Shut Down the Computer</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Put the Computer to Sleep</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>The program keeps running in the background. To close it, right-click its icon in the system tray and choose Quit.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>no permission to write to this folder</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>The download list cannot be saved: %1 (%2). Trying again.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Browser downloads waiting for confirmation: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>New Download</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Enter the download URL...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>Optional referrer URL</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Save to folder:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Auto-detect from server</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Advanced Options</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Default: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookies for authentication</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookies:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Maximum connections:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Start download immediately</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Select Destination Folder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Could not add the download: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>The queue is running: this download will start anyway as soon as the queue has room for it.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>An address cannot contain spaces.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>The address must start with http://, https:// or ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>The address is not valid.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>The address has no server name after “%1”.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Reading the list...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Select None</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Video - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Audio only - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Audio only - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Put the list position before the file names</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Smart speed</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Save to folder:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Start Download</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Download Later</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>The list could not be read.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Playlist</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n video</numerusform>
            <numerusform>%1 - %n videos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>This list has no video that can be downloaded.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Start Download (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Select Destination Folder</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>The destination folder could not be created.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Starts or stops the waiting downloads at the time you choose. The program must be running; it starts by itself in the background when the computer starts.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Add Job</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Run Now</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Next run</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Start the queue</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Stop the queue</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Start the queue, shut down when done</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Start the queue, sleep when done</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Edit Job</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Chosen days</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Shut down the computer</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Put to sleep</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>When the queue is done:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Job on</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Choose at least one day.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>The chosen time is in the past.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Delete Job</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Delete this scheduled job?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Start in the background when the computer starts</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Start minimized</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Hide in the system tray when minimized</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Minimize to the system tray when closing the window</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Ask before quitting while downloads are in progress</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Behavior</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Capture copied download links</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>When a link to a file, a video list or a program is copied, the download window opens.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Maximum concurrent downloads:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Default Folders</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Default download folder:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Speed Limiter</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Enable global speed limit</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Global limit:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Retry Settings</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Maximum retries:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Retry delay:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Connection timeout:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Read timeout:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Connections per file:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>Auto picks between 1 and 32 connections based on the file size.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Use system proxy settings</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>No Proxy</translation>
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
        <translation>Proxy type:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Hand browser downloads over to Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>When this is off, the browser downloads files itself and the video button does not work. The extension works in Chrome and Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Install Browser Extension</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Browser Integration</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Font family:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Select Default Download Folder</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Reset Settings</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Are you sure you want to reset all settings to their defaults?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>The password is encrypted and stored for this user account only.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Unless you choose another folder, files land here in a subfolder for their kind: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Give the download folder&apos;s full path, starting with /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Nothing can be saved in the folder %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Choose another folder. The settings were not saved.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Speed Limiter</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Global Speed Limit</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Enable global speed limit</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Limit:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Scheduled Speed Limit</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Enable scheduled speed limit</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Between these times this limit applies instead of the global limit. The period may run past midnight, for example 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>You can set the speed of a single download on the Speed Limit tab of that download&apos;s window. For video and audio downloads, a new limit takes effect when the download is paused and resumed.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>The start and end times cannot be the same.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Also download subtitles</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>All languages</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Embed in the video</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>The subtitles are not a separate file; they can be turned on and off in the player.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Show Window</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Pause All Downloads</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>An update check is already running.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Could not check for updates: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel is up to date.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Zandrel Update</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 contains an important security update.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 is ready to install.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Could not start the update: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>This build has no update server, so it does not check for updates.</translation>
    </message>
</context>
</TS>
