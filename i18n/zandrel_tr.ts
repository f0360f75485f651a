<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Tarayıcı desteği Zandrel seçeneklerinde kapalı</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 dk %2 sn</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>İndirilen boyut beklenenle uyuşmuyor</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Tamamlanan dosya okunamıyor</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Diske yazılamıyor</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Tamamlanan dosya taşınamıyor</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Tamamlanan dosyanın adı değiştirilemiyor</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Sunucu, parçalı indirme (Range) isteğini yok saydı</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>İndirme bulunamadı</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Bu kimliğe sahip bir indirme zaten var</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>İndirme sürmüyor</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Durdurulmuş değil</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>İstek oluşturulamıyor</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Görüntü işleme kullanılamıyor</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Dosya sunucuda değişti</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>Geçersiz indirme kimliği</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp başarısız oldu</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp bulunamadı</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>yt-dlp hazırlanamıyor</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>yt-dlp başlatılamıyor</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Kanal (pipe) oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Videodan istenen bölüm kesilemiyor</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Liste kaydı bulunamadı</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>Liste kaydı normal bir dosya değil</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>Liste kaydı 1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>Liste kaydının kimliği programın verdiği biçimde değil</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Bilinmeyen SQLite hatası</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>Sunucuda böyle bir dosya yok (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Sunucu kullanıcı adı ve parola istiyor (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Sunucu bu indirmeye izin vermiyor (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Sunucu meşgul ya da sorun yaşıyor (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Sunucu isteği reddetti (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>%1 sunucusu bulunamadı</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>%1 sunucusuna bağlanılamadı</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>%1 proxy sunucusu bulunamadı</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>%1 proxy sunucusuna bağlanılamadı</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>%1 sunucusu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>%1 ile güvenli bağlantı kurulamadı</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>%1 sunucusunun sertifikasına güvenilmiyor</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>%1 ile bağlantı koptu</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>%1 sunucusu aktarımı erken bitirdi</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>%1 çok fazla kez yönlendiriyor</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>%1 sunucusu hiçbir yanıt göndermedi</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>Adres bir http ya da https bağlantısı değil</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>%1 sunucusundan aktarım başarısız oldu: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Güncelleme sunucusuna bağlanılamadı</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Site dosya yerine web sayfası gönderdi</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Güncelleme indirilemedi</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Geçici dosya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Güncelleme dosyası açılamadı</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Disk dolu: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Liste yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Güncelleme dosyası yazılamadı</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>yt-dlp güncellemesi açılamadı</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Çalışma zamanı klasörü %1 kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Çalışma zamanı klasörü %1 yalnızca bu kullanıcıya ait değil</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Çalışma zamanı klasörü %1 oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Veri klasörü bilinmiyor</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Yapılandırma klasörü bilinmiyor</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Kilit dosyası %1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kilitlenemiyor: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 silinemiyor: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>İndirme veritabanı açılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Güncelleme listesi okunamadı</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>Güncelleme imzası geçersiz</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>Güncelleme listesi geçersiz</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Güncelleme dosyası doğrulanamadı</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Güncelleme başlatılamadı</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Başlatılacak program yok</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 başlatılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>İndirme klasöründe çalışma klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Seçilen dilde altyazı yoktu, videonun kendi dilindeki altyazı eklendi</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Bu video için altyazı yoktu</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 artık bu indirmenin oluşturduğu geçici dosya değil</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>İndirme veritabanı bir hata bildirdi: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Arka plan temizlenemedi: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg bulunamadı</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>ffmpeg başlatılamadı</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Görsel dönüştürme zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Görsel dönüştürülemedi</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Görsel yazılamadı</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Görsel kaydedilemedi</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Görsel okunamadı</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Geçici klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>Görsel boş</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Model dosyası bulunamadı: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 bir ONNX Runtime kitaplığı değil</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 bulunamadı</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Zandrel Hakkında</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Çok bağlantılı indirme, durdurup devam ettirme, hız sınırlama ve tarayıcı entegrasyonu sunan yüksek performanslı bir indirme yöneticisi.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Üçüncü Taraf Bildirimleri</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Zandrel geliştiricileri</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Şimdi Kapat</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Şimdi Uyut</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Sistemin D-Bus hizmetine bağlanılamadı.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Sistem bu kullanıcıya izin vermedi.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Sistemin yanıtı: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Bilgisayar kapatılamadı.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Bilgisayar uyku moduna alınamadı.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Toplu İndirme</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>URL&apos;yi yaz ve Enter&apos;a bas...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Seçilenleri Sil</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>İndirmeleri hemen başlat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Panodan Yapıştır</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>%n indirme eklendi, %1 indirme eklenemedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>İndirme bulunamadı</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Açılamadı: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Bu bir oynatma listesi değil</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Canlı yayınlar indirilemiyor</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Bu bir liste sayfası. Videoyu açıp tekrar dene.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Bu sayfada indirilebilir video bulunamadı</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Bu içerik DRM ile korunuyor, indirilemez.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Geçersiz adres</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Bu video okunamadı</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Yalnızca http ve https bağlantıları indirilebilir</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Geçersiz kalite</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>İndirme Bilgisi</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Kayıt klasörü:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Yalnızca ses</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Sadece bir kısmını indir</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Orijinal format</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (simge)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Resim formatı:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Arka planı otomatik temizle</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Akıllı hız</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Klasörünü aç</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Bitince:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>İndirmeyi Başlat</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Daha Sonra İndir</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Kayıt klasörü seç</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Bu format şeffaflık desteklemez, arka plan beyaz olur.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>Bitiş zamanı başlangıçtan sonra olmalı.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Kayıt klasörü oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>Kuyrukta</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Yeniden denenecek</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Aktarım oranı</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Son Deneme</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>İndirmeyi Sil</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Bu indirme devam ediyor. Silmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>İndirmeleri Sil</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>İptal Et</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Klasörünü Aç</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%%1</translation>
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
            <numerusform>Seçili %n indirme silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>İndirme Durumu</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Hız Sınırı</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>İndirilen:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Devam edebilir:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Bu indirmenin hızını sınırla</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>En fazla:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/sn</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>İndirme Tamamlandı</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>İndirme Başarısız</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Dosya hazırlanıyor</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Bağlantı koptu, yeniden denenecek</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>%1/sn</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/sn</translation>
    </message>
    <message>
        <source>%%1 %2</source>
        <extracomment>The window&apos;s title: %1 is the percentage done (a whole number), %2 the file&apos;s name</extracomment>
        <translation>%%1 %2</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Hayır, durdurulursa baştan başlar</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Hata, yeniden deneniyor</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Veri alınıyor</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Ayrıntıları gizle</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Ayrıntılar &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Tarayıcı Eklentisini Kur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Eklenti bağlantısı bekleniyor...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Chrome&apos;a Kur</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Edge&apos;e Kur</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Tarayıcı başlatılamadı: %1</translation>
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
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Sıkıştırılmış</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Tüm İndirmeler</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Tamamlanmayan</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Tamamlanan</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Görevler</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;URL Ekle</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>&amp;Toplu İndirme</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>&amp;Oynatma Listesi İndir...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>&amp;Panodan Ekle</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>&amp;Klasörünü Aç</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>Ö&amp;zellikler</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>&amp;İndirmeler</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Devam Et</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>D&amp;urdur</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>İ&amp;ptal Et</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>&amp;Yeniden Dene</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>&amp;Tümünü Durdur</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>T&amp;amamlananları Sil</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>&amp;Başarısızları Sil</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>&amp;Kuyruğu Başlat</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Kuyruğu Du&amp;rdur</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>&amp;Hız Sınırlayıcı</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>&amp;Zamanlayıcı</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>S&amp;eçenekler</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>Gö&amp;rünüm</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Sistem Tepsisine Küçült</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>&amp;Tarayıcı Eklentisini Kur</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>URL Ekle</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>T. Durdur</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Tam. Sil</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>K. Başlat</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>K. Durdur</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Hız: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Etkin: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Oynatma Listesi İndir</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>YouTube oynatma listesi adresi:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Bu bir YouTube oynatma listesi adresi değil.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n indirme</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Hepsi Bitince</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Hiçbir Şey Yapma</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Bilgisayarı Kapat</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Uyku Moduna Al</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>bu klasöre yazma izni yok</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Onay bekleyen tarayıcı indirmesi: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Yeni İndirme</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>İndirme adresini yaz...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Panodan Yapıştır</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>İsteğe bağlı yönlendiren adres</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kayıt Yeri</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Kaydedilecek klasör:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Sunucudan otomatik alınır</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Gelişmiş Seçenekler</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Varsayılan: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Kullanıcı aracısı:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Kimlik doğrulama için çerezler</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Çerezler:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>En fazla bağlantı:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>İndirmeyi hemen başlat</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Kayıt Klasörünü Seç</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>İndirme eklenemedi: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>Kuyruk çalışıyor: bu indirme, kuyrukta yer açılır açılmaz yine de başlayacak.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Adres boşluk içeremez.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>Adres http://, https:// ya da ftp:// ile başlamalı.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel “%1” ile başlayan adresleri indiremez: adres http://, https:// ya da ftp:// ile başlamalı.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Adres geçerli değil.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Adreste “%1” sonrasında sunucu adı yok.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Oynatma Listesi İndir</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Liste okunuyor...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Hiçbirini Seçme</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Video - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Yalnızca ses - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Yalnızca ses - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Dosya adlarının başına liste sırasını ekle</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Akıllı hız</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Kayıt klasörü:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>İndirmeyi Başlat</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Daha Sonra İndir</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Liste okunamadı.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Bu listede indirilebilir video bulunamadı.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>İndirmeyi Başlat (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Kayıt klasörü seç</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Kayıt klasörü oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Görev Ekle</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Şimdi Çalıştır</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Sonraki çalışma</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Kuyruğu başlat</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Kuyruğu durdur</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Kuyruğu başlat, bitince kapat</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Kuyruğu başlat, bitince uyut</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Görevi Düzenle</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>İşlem:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Seçili günler</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Tekrar:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Günler:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Uyku moduna al</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Kuyruk bitince:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Görev açık</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>En az bir gün seç.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>Seçilen zaman geçmişte kaldı.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Görevi Sil</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Bu zamanlanmış görev silinsin mi?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Bilgisayar açılınca arka planda başlat</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Küçültülmüş olarak başlat</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Küçültülünce sistem tepsisine gizle</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Pencere kapatılınca sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Çıkarken devam eden indirme varsa sor</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Kopyalanan indirme adreslerini yakala</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>En fazla eşzamanlı indirme:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Varsayılan Klasörler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Varsayılan indirme klasörü:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Hız Sınırlayıcı</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Genel hız sınırını etkinleştir</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Genel sınır:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Yeniden Deneme Ayarları</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>En fazla yeniden deneme:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Yeniden deneme aralığı:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Bağlantı zaman aşımı:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Okuma zaman aşımı:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Dosya başına bağlantı:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Ayarları</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Sistemin proxy ayarlarını kullan</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Proxy yok</translation>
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
        <translation>Proxy türü:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Tarayıcıdaki indirmeleri Zandrel&apos;e al</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Tarayıcı Eklentisini Kur</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Tarayıcı Entegrasyonu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı Tipi</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Yazı tipi:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Yazı boyutu:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Varsayılan İndirme Klasörünü Seç</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>Dil, program yeniden açıldığında değişir.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Ayarları Sıfırla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Tüm ayarlar varsayılan değerlerine sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>İndirme klasörünün tam yolunu / ile başlayarak yaz.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>%1 klasörüne hiçbir şey kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Başka bir klasör seç. Ayarlar kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Hız Sınırlayıcı</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Genel Hız Sınırı</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Genel hız sınırını etkinleştir</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Sınır:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Zamanlanmış Hız Sınırı</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Zamanlanmış hız sınırını etkinleştir</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Başlangıç ve bitiş saati aynı olamaz.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Altyazıyı da indir</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Tüm diller</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Videonun içine göm</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Pencereyi Aç</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Tüm İndirmeleri Durdur</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Güncelleme denetimi sürüyor.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Güncelleme denetlenemedi: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel güncel.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Zandrel güncellemesi</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 hazır.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Güncelleme başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</translation>
    </message>
</context>
</TS>
