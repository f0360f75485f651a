<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>La integración con el navegador está desactivada en los ajustes de Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Desconocido</translation>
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
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>El tamaño descargado no coincide</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>No se puede leer el archivo descargado</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>No se puede escribir en el disco</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>No se puede mover el archivo descargado</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>No se puede cambiar el nombre del archivo descargado</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>El servidor ignoró la solicitud de rango</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>No se encontró la descarga</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Ya existe una descarga con este ID</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>No se está descargando</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>No está en pausa</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>No se puede crear la solicitud</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>El procesamiento de imágenes no está disponible</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>El archivo cambió en el servidor</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>ID de descarga no válido</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp falló</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>No se encontró tools/yt-dlp/yt-dlp</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>No se puede preparar yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>No se puede iniciar yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>No se puede crear la canalización</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>No se puede recortar la parte del vídeo</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>No se encontró la entrada de la lista</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>La entrada de la lista no es un archivo normal</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>La entrada de la lista supera 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>La entrada de la lista tiene un ID que el programa nunca asigna</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Error de SQLite desconocido</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>El servidor no tiene ese archivo (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>El servidor pide un nombre de usuario y una contraseña (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>El servidor no permite esta descarga (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>El servidor está ocupado o tiene problemas (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>El servidor rechazó la solicitud (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>No se encontró el servidor %1</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>No se pudo conectar con el servidor %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>No se encontró el proxy %1</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>No se pudo conectar con el proxy %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>El servidor %1 no respondió a tiempo</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>No se pudo establecer una conexión segura con %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>El certificado de %1 no es de confianza</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>Se cortó la conexión con %1</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>El servidor %1 terminó la transferencia antes de tiempo</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Demasiadas redirecciones desde %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>El servidor %1 no envió ninguna respuesta</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>La dirección no es un enlace http o https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>La transferencia desde %1 falló: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>No se pudo conectar con el servidor de actualizaciones</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>El sitio envió una página web en lugar del archivo</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>No se pudo descargar la actualización</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>No se puede crear el archivo temporal: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>No se pudo abrir el archivo de actualización</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>El disco está lleno: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>No se puede escribir la lista: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>No se pudo escribir el archivo de actualización</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>No se pudo descomprimir la actualización de yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>No se puede usar la carpeta de ejecución %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>La carpeta de ejecución %1 no es privada de este usuario</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>No se puede crear la carpeta de ejecución %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>No se conoce ninguna carpeta de datos</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>No se conoce ninguna carpeta de configuración</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>No se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>No se puede abrir la base de datos de descargas: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>No se pudo leer la lista de actualizaciones</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>La firma de la actualización no es válida</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>La lista de actualizaciones no es válida</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>No se pudo verificar el archivo de actualización</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>No se pudo iniciar la actualización</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>No hay ningún programa que iniciar</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>No se puede crear una carpeta de trabajo en la carpeta de descarga</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>No había subtítulos en el idioma elegido; se añadieron los del idioma original del vídeo</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>No había subtítulos disponibles para este vídeo</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 ya no es el archivo temporal que creó esta descarga</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>La base de datos de descargas informó de un error: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>No se pudo quitar el fondo: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>No se encontró ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>No se pudo iniciar ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Se agotó el tiempo de conversión de la imagen</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>No se pudo convertir la imagen</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>No se pudo escribir la imagen</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>No se pudo leer la imagen</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>No se pudo crear una carpeta temporal</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>La imagen está vacía</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>No se encontró el archivo del modelo: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>La salida del modelo no es válida: se esperaban al menos %1 valores de coma flotante y llegaron %2</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 no es una biblioteca de ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 es demasiado antiguo para este programa; se necesita la versión 1.%2 o posterior</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>No se pudo cargar la biblioteca de ONNX Runtime (%1). Coloque el archivo %2 en la carpeta %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>La imagen es demasiado grande: %1 × %2 píxeles. Solo se pueden convertir imágenes de hasta %3 megapíxeles.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>La animación es demasiado grande: %1 fotogramas de %2 × %3 píxeles cada uno. Solo se pueden convertir animaciones de hasta %4 megapíxeles en total.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Acerca de Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Un gestor de descargas de alto rendimiento con descarga por varias conexiones, pausa y reanudación, límite de velocidad e integración con el navegador.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Avisos de terceros</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Los desarrolladores de Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Todas las descargas han terminado. El equipo se apagará en %1 segundos.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Todas las descargas han terminado. El equipo entrará en suspensión en %1 segundos.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Apagar ahora</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Suspender ahora</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>No se pudo conectar con el D-Bus del sistema.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>El servicio de gestión de energía (systemd-logind) no está en ejecución.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>El sistema no se lo permite a este usuario.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Respuesta del sistema: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>No se pudo apagar el equipo.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>No se pudo suspender el equipo.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Escribe una URL y pulsa Intro...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Iniciar las descargas inmediatamente</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>Se añadió %n descarga; %1 con error.</numerusform>
            <numerusform>Se añadieron %n descargas; %1 con error.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>No se encontró la descarga</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>No se pudo abrir: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Esto no es una lista de reproducción</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Las transmisiones en directo no se pueden descargar</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Esta es una página de lista. Abre el vídeo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>No se encontró ningún vídeo descargable en esta página</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Este contenido está protegido con DRM y no se puede descargar.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>No se encontró la herramienta de vídeo. Vuelve a instalar Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>No se pudo leer este vídeo</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Solo se pueden descargar enlaces http y https</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Calidad no válida</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Se están buscando las calidades de otros vídeos. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Hay demasiadas descargas esperando confirmación. Vuelve a intentarlo cuando se hayan confirmado las que esperan.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Información de la descarga</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Guardar en la carpeta:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Descargar solo una parte</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Formato original</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (icono)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Formato de imagen:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Quitar el fondo automáticamente</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Velocidad inteligente</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>La descarga se ralentiza mientras hay abierto un juego, un vídeo a pantalla completa o una videollamada, y vuelve a su velocidad anterior cuando se cierran.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Abrir su carpeta</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Por seguridad, los programas nunca se ejecutan solos; en su lugar se abre su carpeta.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Al terminar:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Descargar más tarde</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Seleccionar la carpeta de destino</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Este formato no admite transparencia; el fondo quedará blanco.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>La hora de fin debe ser posterior a la de inicio.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>No se pudo crear la carpeta de destino.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Se reintentará</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>K</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Último intento</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Eliminar descarga</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Esta descarga está en curso. ¿Seguro que quieres eliminarla?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Eliminar descargas</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Archivo: %1
Ubicación: %2
Tamaño: %3
Dirección: %4
Conexiones: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Abrir carpeta</translation>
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
            <numerusform>¿Eliminar %n descarga seleccionada?</numerusform>
            <numerusform>¿Eliminar las %n descargas seleccionadas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Cola: las descargas que esperan en la cola se marcan con «%1»</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Estado de la descarga</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Se puede reanudar:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Dónde empieza cada conexión en el archivo y su progreso</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Limitar la velocidad de esta descarga</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Como máximo:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Los cambios se aplican al instante. Las demás descargas no se ven afectadas.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>La descarga ha fallado</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Preparando el archivo</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Se perdió la conexión; se volverá a intentar</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>En cola</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>No, vuelve a empezar si se pausa</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Error, reintentando</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Recibiendo datos</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Ocultar detalles</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Detalles &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>En las descargas de vídeo y audio, el límite se aplica cuando la descarga se pausa y se reanuda.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Instalar la extensión del navegador</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome o Chromium:&lt;/b&gt; Abre la página de la tienda con &lt;b&gt;Instalar en Chrome&lt;/b&gt;, pulsa &lt;b&gt;Añadir a Chrome&lt;/b&gt; y, cuando Chrome lo pregunte, elige &lt;b&gt;Añadir extensión&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Abre la misma página en Edge con &lt;b&gt;Instalar en Edge&lt;/b&gt;. Elige primero &lt;b&gt;Permitir extensiones de otras tiendas&lt;/b&gt; en la parte superior de la página, pulsa después el botón para añadir de la página y, cuando Edge lo pregunte, elige &lt;b&gt;Agregar extensión&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Esperando a que se conecte la extensión...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Instalar en Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Instalar en Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;La extensión está conectada.&lt;/b&gt; A partir de ahora las descargas llegarán a Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Se ha abierto la página de la tienda. Pulsa Añadir a Chrome.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Se ha abierto la página de la tienda en Edge. Permite las extensiones de otras tiendas y después añade la extensión.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>No se pudo iniciar el navegador: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Comprimidos</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Todas las descargas</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Sin completar</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tareas</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>Añadir &amp;URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>Descarga por &amp;lotes</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Descargar lista de &amp;reproducción...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Añadir desde el &amp;portapapeles</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Abrir &amp;carpeta</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>&amp;Descargas</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>Re&amp;intentar</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>Pausar &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Eliminar co&amp;mpletadas</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Eliminar &amp;fallidas</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>Iniciar co&amp;la</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>&amp;Detener cola</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>Limitador de &amp;velocidad</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>Pro&amp;gramador</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>&amp;Instalar la extensión del navegador</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Añadir URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Pausar todas</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Eliminar completadas</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Iniciar cola</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Detener cola</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Velocidad: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Activas: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Descargar lista de reproducción</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>Dirección de la lista de reproducción de YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Esta no es la dirección de una lista de reproducción de YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Las descargas en curso se pausarán y continuarán donde se quedaron cuando vuelvas a abrir el programa. ¿Quieres salir?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n descarga activa</numerusform>
            <numerusform> - %n descargas activas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Al terminar todo</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Suspender el equipo</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>El programa sigue funcionando en segundo plano. Para cerrarlo, haz clic con el botón derecho en su icono de la bandeja del sistema y elige «Salir».</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>no hay permiso para escribir en esta carpeta</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>No se puede guardar la lista de descargas: %1 (%2). Se vuelve a intentar.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Descargas del navegador pendientes de confirmación: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Nueva descarga</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Escribe la URL de descarga...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL del referer (opcional)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Guardar en la carpeta:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Detectar automáticamente desde el servidor</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Predeterminado: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookies para la autenticación</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookies:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Máx. de conexiones:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Iniciar la descarga inmediatamente</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Seleccionar la carpeta de destino</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>No se pudo añadir la descarga: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>La cola está en marcha: esta descarga empezará de todos modos en cuanto haya sitio para ella en la cola.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Una dirección no puede contener espacios.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>La dirección debe empezar por http://, https:// o ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel no puede descargar direcciones que empiezan por «%1»: la dirección debe empezar por http://, https:// o ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>La dirección no es válida.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Falta el nombre del servidor después de «%1».</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Descargar lista de reproducción</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Leyendo la lista...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>No seleccionar ninguno</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Vídeo - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Solo audio - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Solo audio - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Añadir la posición en la lista al principio de los nombres de archivo</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Velocidad inteligente</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Guardar en la carpeta:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Descargar más tarde</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>No se pudo leer la lista.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n vídeo</numerusform>
            <numerusform>%1 - %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Esta lista no tiene ningún vídeo que se pueda descargar.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Iniciar descarga (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Seleccionar la carpeta de destino</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>No se pudo crear la carpeta de destino.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Inicia o detiene las descargas en espera a la hora que elijas. El programa debe estar abierto; se inicia solo en segundo plano al encender el equipo.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Ejecutar ahora</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Próxima ejecución</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Iniciar la cola</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Detener la cola</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Iniciar la cola y apagar al terminar</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Iniciar la cola y suspender al terminar</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Días elegidos</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Al terminar la cola:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Tarea activada</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Elige al menos un día.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>La hora elegida ya pasó.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>¿Eliminar esta tarea programada?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Iniciar en segundo plano al encender el equipo</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Ocultar en la bandeja del sistema al minimizar</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Minimizar a la bandeja del sistema al cerrar la ventana</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Preguntar al salir si hay descargas en curso</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Capturar las direcciones de descarga copiadas</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Al copiar un enlace a un archivo, a una lista de vídeos o a un programa, se abre la ventana de descarga.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Máximo de descargas simultáneas:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Carpeta de descargas predeterminada:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Limitador de velocidad</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Activar el límite de velocidad global</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Límite global:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Reintentos</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Máximo de reintentos:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Espera entre reintentos:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Tiempo de espera de conexión:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Tiempo de espera de lectura:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Conexiones por archivo:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>En modo automático, el número de conexiones (entre 1 y 32) se elige según el tamaño del archivo.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sin proxy</translation>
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
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Pasar a Zandrel las descargas del navegador</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Si está desactivado, el navegador descarga los archivos por sí mismo y el botón de vídeo no funciona. La extensión funciona en Chrome y Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Instalar la extensión del navegador</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integración con el navegador</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Familia de fuente:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Seleccionar la carpeta de descargas predeterminada</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>El idioma cambiará cuando vuelvas a abrir el programa.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>¿Seguro que quieres restablecer toda la configuración a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>La contraseña se cifra y se guarda solo para esta cuenta de usuario.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Si no eliges otra carpeta, los archivos se guardan aquí en una subcarpeta según su tipo: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Escribe la ruta completa de la carpeta de descargas, empezando por /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>No se puede guardar nada en la carpeta %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Elige otra carpeta. La configuración no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Limitador de velocidad</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Límite de velocidad global</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Activar el límite de velocidad global</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Límite:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Límite de velocidad programado</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Activar el límite de velocidad programado</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Entre estas horas se aplica este límite en lugar del límite global. El intervalo puede pasar de la medianoche, por ejemplo 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Puedes ajustar la velocidad de una sola descarga en la pestaña Límite de velocidad de la ventana de esa descarga. En las descargas de vídeo y audio, el nuevo límite se aplica cuando la descarga se pausa y se reanuda.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>La hora de inicio y la de fin no pueden ser iguales.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Descargar también los subtítulos</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Todos los idiomas</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Incrustar en el vídeo</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Los subtítulos no quedan en un archivo aparte; se pueden activar y desactivar en el reproductor.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Abrir ventana</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Pausar todas las descargas</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Ya se están buscando actualizaciones.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>No se pudieron buscar actualizaciones: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel está actualizado.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Actualización de Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 incluye una actualización de seguridad importante.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 está listo para instalarse.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>No se pudo iniciar la actualización: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Esta versión no tiene servidor de actualizaciones, así que no busca actualizaciones.</translation>
    </message>
</context>
</TS>
