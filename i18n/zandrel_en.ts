<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>Starting download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting file info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 downloads, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçili %1 indirme silinsin mi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - %1 indirme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sağ alttaki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre Videos, Music, Pictures, Documents, Programs ve Compressed klasörlerine iner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>The password is encrypted and stored for this user account only.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
