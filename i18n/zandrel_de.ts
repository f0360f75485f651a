<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Die Browser-Integration ist in den Zandrel-Einstellungen ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>Die heruntergeladene Größe stimmt nicht mit der erwarteten überein</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Die fertige Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Schreiben auf den Datenträger nicht möglich</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Die fertige Datei kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Die fertige Datei kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Der Server hat die Bereichsanfrage ignoriert</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Download nicht gefunden</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Ein Download mit dieser ID ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Wird nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Nicht pausiert</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Die Anfrage kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Bildverarbeitung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Die Datei wurde auf dem Server geändert</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>Ungültige Download-ID</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>yt-dlp kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>yt-dlp kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Die Pipe kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Der Abschnitt kann nicht aus dem Video geschnitten werden</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Listeneintrag nicht gefunden</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>Der Listeneintrag ist keine normale Datei</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>Der Listeneintrag ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>Der Listeneintrag hat eine ID, die das Programm nie vergibt</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Unbekannter SQLite-Fehler</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>Der Server hat diese Datei nicht (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Der Server verlangt Benutzername und Passwort (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Der Server erlaubt diesen Download nicht (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Der Server ist ausgelastet oder gestört (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Der Server hat die Anfrage abgelehnt (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Keine Verbindung zum Server %1 möglich</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Der Proxy %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Keine Verbindung zum Proxy %1 möglich</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Keine sichere Verbindung zu %1 möglich</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>Die Verbindung zu %1 ist abgebrochen</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>Der Server %1 hat die Übertragung vorzeitig beendet</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Zu viele Weiterleitungen von %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>Der Server %1 hat keine Antwort gesendet</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>Die Adresse ist kein http- oder https-Link</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Die Übertragung von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Keine Verbindung zum Update-Server möglich</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Die Website hat statt der Datei eine Webseite gesendet</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Das Update konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Temporäre Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Die Update-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Der Datenträger ist voll: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Die Liste kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Die Update-Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Das yt-dlp-Update konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Der Laufzeitordner %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Der Laufzeitordner %1 gehört nicht allein diesem Benutzer</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Der Laufzeitordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Kein Datenordner bekannt</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Kein Konfigurationsordner bekannt</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Die Download-Datenbank kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Die Update-Liste konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>Die Signatur des Updates ist ungültig</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>Die Update-Liste ist ungültig</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Die Update-Datei konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Das Update konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Kein Programm zum Starten</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Im Download-Ordner kann kein Arbeitsordner angelegt werden</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Untertitel in der gewählten Sprache gab es nicht, die Originalsprache des Videos wurde hinzugefügt</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Für dieses Video gab es keine Untertitel</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 ist nicht mehr die temporäre Datei, die dieser Download angelegt hat</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>Die Download-Datenbank hat einen Fehler gemeldet: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Der Hintergrund konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg wurde nicht gefunden</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>ffmpeg konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Zeitüberschreitung bei der Bildkonvertierung</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Das Bild konnte nicht konvertiert werden</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Das Bild konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Das Bild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Es konnte kein temporärer Ordner erstellt werden</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>Das Bild ist leer</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Modelldatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>Die Ausgabe des Modells ist unbrauchbar: mindestens %1 Gleitkommawerte erwartet, %2 Werte erhalten</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 ist keine ONNX-Runtime-Bibliothek</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 ist für dieses Programm zu alt; Version 1.%2 oder neuer wird benötigt</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Die ONNX-Runtime-Bibliothek konnte nicht geladen werden (%1). Legen Sie die Datei %2 in den Ordner %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>Das Bild ist zu groß: %1 × %2 Pixel. Es können nur Bilder mit höchstens %3 Megapixeln konvertiert werden.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>Die Animation ist zu groß: %1 Einzelbilder mit je %2 × %3 Pixeln. Es können nur Animationen mit insgesamt höchstens %4 Megapixeln konvertiert werden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Über Zandrel</translation>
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
        <translation>Ein leistungsstarker Download-Manager mit Downloads über mehrere Verbindungen, Pausieren und Fortsetzen, Geschwindigkeitsbegrenzung und Browser-Integration.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Hinweise zu Drittanbietern</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Zandrel-Entwickler</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Alle Downloads sind abgeschlossen. Der Computer wird in %1 Sekunden heruntergefahren.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Alle Downloads sind abgeschlossen. Der Computer wechselt in %1 Sekunden in den Energiesparmodus.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Jetzt herunterfahren</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Jetzt in den Energiesparmodus</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Keine Verbindung zum D-Bus-Dienst des Systems.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Der Energieverwaltungsdienst (systemd-logind) läuft nicht.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Das System erlaubt dies diesem Benutzer nicht.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Antwort des Systems: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Der Computer konnte nicht heruntergefahren werden.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Der Computer konnte nicht in den Energiesparmodus versetzt werden.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>URL eingeben und Eingabetaste drücken...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Downloads sofort starten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>%n Download hinzugefügt, %1 fehlgeschlagen.</numerusform>
            <numerusform>%n Downloads hinzugefügt, %1 fehlgeschlagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Download nicht gefunden</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Das ist keine Playlist</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Livestreams können nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Dies ist eine Listenseite. Öffnen Sie das Video und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Auf dieser Seite wurde kein herunterladbares Video gefunden</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Dieser Inhalt ist durch DRM geschützt und kann nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>Das Video-Werkzeug wurde nicht gefunden. Installieren Sie Zandrel neu.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Dieses Video konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Nur http- und https-Links können heruntergeladen werden</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Ungültige Qualität</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Die Qualitäten anderer Videos werden gerade ermittelt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Zu viele Downloads warten auf Bestätigung. Versuchen Sie es erneut, sobald die wartenden bestätigt sind.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Download-Informationen</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>In Ordner speichern:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Nur einen Teil herunterladen</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Originalformat</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (Symbol)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Hintergrund automatisch entfernen</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Intelligente Geschwindigkeit</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Während ein Spiel, ein Vollbildvideo oder ein Videoanruf geöffnet ist, wird der Download langsamer; danach kehrt er zur vorherigen Geschwindigkeit zurück.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Aus Sicherheitsgründen werden Programme nie von selbst gestartet; stattdessen wird ihr Ordner geöffnet.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Nach Abschluss:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Später herunterladen</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Dieses Format unterstützt keine Transparenz, der Hintergrund wird weiß.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>Die Endzeit muss nach der Startzeit liegen.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Der Zielordner konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Wird erneut versucht</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>K</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Übertragungsrate</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Download entfernen</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Dieser Download läuft noch. Möchten Sie ihn wirklich entfernen?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Downloads entfernen</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Datei: %1
Speicherort: %2
Größe: %3
URL: %4
Verbindungen: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%1&#xa0;%</translation>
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
            <numerusform>%n ausgewählten Download entfernen?</numerusform>
            <numerusform>Die %n ausgewählten Downloads entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Warteschlange: Downloads, die in der Warteschlange warten, sind mit „%1“ markiert</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Download-Status</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Geschwindigkeitslimit</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Fortsetzbar:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Startpunkte der Verbindungen in der Datei und ihr Fortschritt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Geschwindigkeit dieses Downloads begrenzen</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Höchstens:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Änderungen gelten sofort. Andere Downloads sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Datei wird vorbereitet</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Verbindung unterbrochen, neuer Versuch folgt</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>%1/sn</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%%1 %2</source>
        <extracomment>The window&apos;s title: %1 is the percentage done (a whole number), %2 the file&apos;s name</extracomment>
        <translation>%1&#xa0;% %2</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Nein, beginnt nach einer Pause von vorn</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Fehler, neuer Versuch</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Daten werden empfangen</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Details ausblenden</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Details &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Bei Video- und Audio-Downloads gilt das Limit erst, nachdem der Download pausiert und fortgesetzt wurde.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Browsererweiterung installieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome oder Chromium:&lt;/b&gt; Öffnen Sie mit &lt;b&gt;In Chrome installieren&lt;/b&gt; die Store-Seite, klicken Sie auf &lt;b&gt;Hinzufügen&lt;/b&gt; und, wenn Chrome nachfragt, auf &lt;b&gt;Erweiterung hinzufügen&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Öffnen Sie mit &lt;b&gt;In Edge installieren&lt;/b&gt; dieselbe Seite in Edge. Wählen Sie zuerst oben auf der Seite &lt;b&gt;Erweiterungen aus anderen Stores zulassen&lt;/b&gt;, klicken Sie dann auf der Seite auf die Schaltfläche zum Hinzufügen und, wenn Edge nachfragt, auf &lt;b&gt;Erweiterung hinzufügen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Warten auf die Verbindung der Erweiterung...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>In Chrome installieren</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>In Edge installieren</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;Die Erweiterung ist verbunden.&lt;/b&gt; Downloads gehen ab jetzt an Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Die Store-Seite wurde geöffnet. Klicken Sie auf „Hinzufügen“.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Die Store-Seite wurde in Edge geöffnet. Lassen Sie Erweiterungen aus anderen Stores zu und fügen Sie dann die Erweiterung hinzu.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Der Browser konnte nicht gestartet werden: %1</translation>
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
        <translation>Musik</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Archive</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Alle Downloads</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>Auf&amp;gaben</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;URL hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>&amp;Stapel-Download</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>&amp;Playlist herunterladen...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Aus &amp;Zwischenablage hinzufügen</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>Do&amp;wnloads</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>A&amp;lle pausieren</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>E&amp;ntfernen</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>A&amp;bgeschlossene entfernen</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Fe&amp;hlgeschlagene entfernen</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>Warteschlange &amp;starten</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Warteschlange s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>&amp;Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>&amp;Zeitplaner</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>In den Infobereich &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>&amp;Browsererweiterung installieren</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>URL
hinzufügen</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Alle
pausieren</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Fertige
entfernen</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Warteschlange
starten</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Warteschlange
stoppen</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Geschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Aktiv: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>URL der YouTube-Playlist:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Dies ist keine URL einer YouTube-Playlist.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Laufende Downloads werden pausiert und beim nächsten Programmstart an derselben Stelle fortgesetzt. Möchten Sie das Programm jetzt beenden?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n aktiver Download</numerusform>
            <numerusform> - %n aktive Downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Wenn alle fertig sind</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Das Programm läuft im Hintergrund weiter. Zum Beenden klicken Sie mit der rechten Maustaste auf sein Symbol im Infobereich und wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>keine Berechtigung, in diesen Ordner zu schreiben</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Die Downloadliste kann nicht gespeichert werden: %1 (%2). Neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Browser-Downloads, die auf Bestätigung warten: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Neuer Download</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Download-URL eingeben...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>Optionale Referrer-URL</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>In Ordner speichern:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Automatisch vom Server ermitteln</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Standard: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User-Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookies zur Authentifizierung</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookies:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Max. Verbindungen:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Download sofort starten</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Der Download konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>Die Warteschlange läuft: Dieser Download startet trotzdem, sobald in der Warteschlange Platz für ihn ist.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Eine Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>Die Adresse muss mit http://, https:// oder ftp:// beginnen.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel kann keine Adressen herunterladen, die mit „%1“ beginnen: Die Adresse muss mit http://, https:// oder ftp:// beginnen.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>In der Adresse fehlt nach „%1“ der Servername.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Liste wird gelesen...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Video - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Nur Audio - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Nur Audio - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Listenposition den Dateinamen voranstellen</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Intelligente Geschwindigkeit</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>In Ordner speichern:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Später herunterladen</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Die Liste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Playlist</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n Video</numerusform>
            <numerusform>%1 - %n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Diese Liste enthält kein Video, das heruntergeladen werden kann.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Download starten (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Der Zielordner konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Startet oder stoppt die wartenden Downloads zur gewählten Uhrzeit. Das Programm muss laufen; es startet beim Hochfahren des Computers von selbst im Hintergrund.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Nächste Ausführung</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Warteschlange starten</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Warteschlange stoppen</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Warteschlange starten, danach herunterfahren</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Warteschlange starten, danach Energie sparen</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Gewählte Tage</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Energie sparen</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Wenn die Warteschlange fertig ist:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Aufgabe aktiv</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Wähle mindestens einen Tag.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>Die gewählte Zeit liegt in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Diese geplante Aufgabe löschen?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Beim Hochfahren des Computers im Hintergrund starten</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Beim Minimieren in den Infobereich verschieben</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Beim Schließen des Fensters in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Beim Beenden nachfragen, wenn noch Downloads laufen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Kopierte Download-Links erkennen</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Wenn Sie einen Link zu einer Datei, einer Videoliste oder einem Programm kopieren, öffnet sich das Download-Fenster.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Max. gleichzeitige Downloads:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Standard-Downloadordner:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Globale Geschwindigkeitsbegrenzung aktivieren</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Globale Begrenzung:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Wiederholungsversuche</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Max. Wiederholungsversuche:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Wartezeit vor neuem Versuch:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Zeitlimit für Verbindung:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Zeitlimit für Lesen:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Verbindungen pro Datei:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>„Automatisch“ wählt je nach Dateigröße 1 bis 32 Verbindungen.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Proxy-Einstellungen des Systems verwenden</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Proxy-Typ:</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Downloads aus dem Browser an Zandrel übergeben</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Wenn diese Option deaktiviert ist, lädt der Browser Dateien selbst herunter, und die Video-Schaltfläche funktioniert nicht. Die Erweiterung funktioniert in Chrome und Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Browsererweiterung installieren</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Browser-Integration</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Standard-Downloadordner auswählen</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>Die Sprache wird beim nächsten Programmstart geändert.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Möchten Sie wirklich alle Einstellungen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Das Passwort wird verschlüsselt und nur für dieses Benutzerkonto gespeichert.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Wenn Sie keinen anderen Ordner wählen, landen Dateien hier in einem Unterordner für ihre Art: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Geben Sie den vollständigen Pfad des Download-Ordners an, beginnend mit /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Im Ordner %1 kann nichts gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Wählen Sie einen anderen Ordner. Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Globale Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Globale Geschwindigkeitsbegrenzung aktivieren</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Begrenzung:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Zeitgesteuerte Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Zeitgesteuerte Geschwindigkeitsbegrenzung aktivieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Zwischen diesen Uhrzeiten gilt diese Begrenzung anstelle der globalen. Der Zeitraum darf über Mitternacht hinausgehen, zum Beispiel 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Die Geschwindigkeit eines einzelnen Downloads können Sie im Fenster dieses Downloads auf der Registerkarte „Geschwindigkeitsbegrenzung“ einstellen. Bei Video- und Audio-Downloads gilt eine neue Begrenzung, sobald der Download pausiert und fortgesetzt wird.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Start- und Endzeit dürfen nicht gleich sein.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Untertitel mitladen</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>In das Video einbetten</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Die Untertitel werden keine eigene Datei und lassen sich im Player ein- und ausschalten.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Alle Downloads pausieren</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Die Suche nach Updates läuft bereits.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Zandrel-Update</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 enthält ein wichtiges Sicherheitsupdate.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Das Update konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Diese Version hat keinen Update-Server, daher wird nicht nach Updates gesucht.</translation>
    </message>
</context>
</TS>
