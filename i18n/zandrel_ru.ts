<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Интеграция с браузером отключена в настройках Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 мин %2 с</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>Размер загруженного файла не совпадает</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Не удаётся прочитать загруженный файл</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Не удаётся записать на диск</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Не удаётся переместить загруженный файл</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Не удаётся переименовать загруженный файл</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Сервер проигнорировал запрос диапазона</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Загрузка не найдена</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Загрузка с таким ID уже существует</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Загрузка не выполняется</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Загрузка не приостановлена</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Не удаётся создать запрос</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Обработка изображений недоступна</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Файл на сервере изменился</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>Недопустимый ID загрузки</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>Ошибка yt-dlp</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>Не найден tools/yt-dlp/yt-dlp</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Не удаётся подготовить yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Не удаётся запустить yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Не удаётся создать канал</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Не удаётся вырезать фрагмент из видео</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Запись списка не найдена</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>Запись списка не является обычным файлом</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>Запись списка больше 1 МиБ</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>У записи списка ID, который программа никогда не выдаёт</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Неизвестная ошибка SQLite</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>На сервере нет такого файла (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Сервер запрашивает имя пользователя и пароль (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Сервер не разрешает эту загрузку (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Сервер перегружен или неисправен (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Сервер отклонил запрос (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Сервер %1 не найден</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Не удалось подключиться к серверу %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Прокси-сервер %1 не найден</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Не удалось подключиться к прокси-серверу %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Сервер %1 не ответил вовремя</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Не удалось установить защищённое соединение с %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>Сертификат %1 не является доверенным</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>Соединение с %1 оборвалось</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>Сервер %1 прервал передачу раньше времени</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Слишком много перенаправлений с %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>Сервер %1 ничего не ответил</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>Адрес не является ссылкой http или https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Передача с %1 не удалась: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Не удалось подключиться к серверу обновлений</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Сайт прислал веб-страницу вместо файла</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Не удалось загрузить обновление</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Не удаётся создать временный файл: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Не удалось открыть файл обновления</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Диск заполнен: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Не удаётся записать список: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Не удалось записать файл обновления</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Не удалось распаковать обновление yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Не удаётся использовать папку среды выполнения %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Папка среды выполнения %1 доступна не только этому пользователю</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Не удаётся создать папку среды выполнения %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Папка данных неизвестна</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Папка настроек неизвестна</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Не удаётся открыть файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Не удаётся заблокировать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Не удаётся удалить %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Не удаётся открыть базу данных загрузок: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Не удалось прочитать список обновлений</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>Подпись обновления недействительна</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>Список обновлений недействителен</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Не удалось проверить файл обновления</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Не удалось запустить обновление</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Нет программы для запуска</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Не удаётся создать рабочую папку в папке загрузки</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Субтитров на выбранном языке не было, добавлены субтитры на языке видео</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Для этого видео не было субтитров</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 больше не является временным файлом, созданным этой загрузкой</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>База данных загрузок сообщила об ошибке: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Не удалось удалить фон: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg не найден</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>Не удалось запустить ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Время преобразования изображения истекло</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Не удалось преобразовать изображение</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Не удалось записать изображение</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Не удалось прочитать изображение</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Не удалось создать временную папку</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>Изображение пустое</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Файл модели не найден: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>Выход модели не подходит: ожидалось не менее %1 значений с плавающей запятой, получено %2</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 не является библиотекой ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 слишком старый для этой программы; нужна версия 1.%2 или новее</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 не найден</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Не удалось загрузить библиотеку ONNX Runtime (%1). Поместите файл %2 в папку %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>Изображение слишком большое: %1 × %2 пикселей. Преобразовать можно только изображения размером до %3 Мп.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>Анимация слишком большая: число кадров — %1, каждый %2 × %3 пикселей. Преобразовать можно только анимации общим размером до %4 Мп.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Запуск...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>О программе Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Высокопроизводительный менеджер загрузок с загрузкой в несколько соединений, приостановкой и возобновлением, ограничением скорости и интеграцией с браузером.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Сторонние компоненты</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Разработчики Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Все загрузки завершены. Компьютер выключится через %1 с.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Все загрузки завершены. Компьютер перейдёт в спящий режим через %1 с.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Выключить сейчас</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Перевести в сон сейчас</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Не удалось подключиться к системной шине D-Bus.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Служба управления питанием (systemd-logind) не запущена.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Система не разрешает это данному пользователю.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Ответ системы: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Не удалось выключить компьютер.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Не удалось перевести компьютер в спящий режим.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Пакетная загрузка</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Введите URL и нажмите Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Сразу начать загрузку</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>Добавлена %n загрузка, с ошибкой: %1.</numerusform>
            <numerusform>Добавлены %n загрузки, с ошибкой: %1.</numerusform>
            <numerusform>Добавлено %n загрузок, с ошибкой: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Загрузка не найдена</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Не удалось открыть: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Это не плейлист</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Прямые трансляции скачать нельзя</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Это страница со списком. Откройте видео и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>На этой странице не найдено видео для скачивания</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Это содержимое защищено DRM, скачать его нельзя.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Недопустимый адрес</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>Инструмент для видео не найден. Переустановите Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Не удалось прочитать это видео</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Скачивать можно только ссылки http и https</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Недопустимое качество</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Сейчас определяется качество других видео. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Слишком много загрузок ожидает подтверждения. Попробуйте ещё раз, когда ожидающие будут подтверждены.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Сведения о загрузке</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Сохранить в папку:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Только звук</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Загрузить только фрагмент</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Исходный формат</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (значок)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Формат изображения:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Автоматически удалить фон</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Умная скорость</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Пока открыта игра, полноэкранное видео или видеозвонок, загрузка замедляется, а после их закрытия возвращается к прежней скорости.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>В целях безопасности программы не запускаются автоматически — вместо этого открывается их папка.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>По завершении:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Загрузить позже</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Этот формат не поддерживает прозрачность — фон станет белым.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>Время окончания должно быть позже времени начала.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Не удалось создать папку для сохранения.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Ожидает повтора</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>K</source>
        <translation>О</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Последняя попытка</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Удаление загрузки</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Эта загрузка ещё выполняется. Вы действительно хотите её удалить?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Удаление загрузок</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Файл: %1
Расположение: %2
Размер: %3
Адрес: %4
Соединения: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/с</translation>
    </message>
    <message numerus="yes">
        <source>Seçili %n indirme silinsin mi?</source>
        <translation>
            <numerusform>Удалить %n выбранную загрузку?</numerusform>
            <numerusform>Удалить %n выбранные загрузки?</numerusform>
            <numerusform>Удалить %n выбранных загрузок?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Очередь: загрузки, ожидающие в очереди, отмечены «%1»</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Состояние загрузки</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Загружено:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Докачка:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Начало каждого соединения в файле и его ход</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Ограничить скорость этой загрузки</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Не более:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Изменения применяются сразу. Другие загрузки это не затрагивает.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Подготовка файла</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Соединение прервано, будет повторная попытка</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>%1/sn</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%%1 %2</source>
        <extracomment>The window&apos;s title: %1 is the percentage done (a whole number), %2 the file&apos;s name</extracomment>
        <translation>%1&#xa0;% %2</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Нет, после приостановки начнётся заново</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Ошибка, повторная попытка</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Получение данных</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Скрыть подробности</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Подробности &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Для загрузок видео и аудио ограничение начнёт действовать после приостановки и возобновления загрузки.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Установить расширение для браузера</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome или Chromium:&lt;/b&gt; откройте страницу магазина кнопкой &lt;b&gt;Установить в Chrome&lt;/b&gt;, нажмите &lt;b&gt;Установить&lt;/b&gt;, а когда Chrome спросит, выберите &lt;b&gt;Установить расширение&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; откройте ту же страницу в Edge кнопкой &lt;b&gt;Установить в Edge&lt;/b&gt;. Сначала выберите вверху страницы &lt;b&gt;Разрешить расширения из других магазинов&lt;/b&gt;, затем нажмите на странице кнопку добавления, а когда Edge спросит, выберите &lt;b&gt;Добавить расширение&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Ожидание подключения расширения...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Установить в Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Установить в Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;Расширение подключено.&lt;/b&gt; Теперь загрузки будут передаваться в Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Страница магазина открыта. Нажмите «Установить».</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Страница магазина открыта в Edge. Разрешите расширения из других магазинов, затем добавьте расширение.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Не удалось запустить браузер: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Архивы</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Все загрузки</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Незавершённые</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Завершённые</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Задачи</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;Добавить URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>&amp;Пакетная загрузка</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Загрузить п&amp;лейлист...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Добавить из &amp;буфера обмена</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Открыть &amp;папку</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>За&amp;грузки</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Возобновить</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Приостановить</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>Пов&amp;торить</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>Приостановить вс&amp;е</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Удалить &amp;завершённые</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Удалить с о&amp;шибками</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>Запустить о&amp;чередь</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>О&amp;становить очередь</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>О&amp;граничение скорости</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>П&amp;ланировщик</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Сворачивать в системный трей</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>&amp;Установить расширение для браузера</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Приостановить все</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Удалить завершённые</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Пуск очереди</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Стоп очереди</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Скорость: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Активных: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Загрузить плейлист</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>Адрес плейлиста YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Это не адрес плейлиста YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Активные загрузки будут приостановлены и продолжатся с того же места при следующем запуске программы. Выйти?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n активная загрузка</numerusform>
            <numerusform> - %n активные загрузки</numerusform>
            <numerusform> - %n активных загрузок</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;По завершении всех</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Перевести в спящий режим</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Программа продолжает работать в фоне. Чтобы закрыть её, щёлкните правой кнопкой мыши по её значку в системном трее и выберите «Выход».</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>нет прав на запись в эту папку</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Не удаётся сохранить список загрузок: %1 (%2). Повторная попытка.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Загрузки из браузера, ожидающие подтверждения: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Новая загрузка</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Введите URL загрузки...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL для Referer (необязательно)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Сохранить в папку:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Определить автоматически по данным сервера</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>По умолчанию: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookie для авторизации</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookie:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Макс. соединений:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Сразу начать загрузку</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Не удалось добавить загрузку: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>Очередь запущена: эта загрузка всё равно начнётся, как только в очереди освободится место.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Адрес не может содержать пробелы.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>Адрес должен начинаться с http://, https:// или ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel не может загружать адреса, начинающиеся с «%1»: адрес должен начинаться с http://, https:// или ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Адрес недействителен.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>В адресе нет имени сервера после «%1».</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Загрузить плейлист</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Чтение списка...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Видео - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Только звук - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Только звук - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Добавлять номер в списке в начало имён файлов</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Умная скорость</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Сохранить в папку:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Загрузить позже</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Не удалось прочитать список.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Плейлист</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n видео</numerusform>
            <numerusform>%1 - %n видео</numerusform>
            <numerusform>%1 - %n видео</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>В этом списке нет видео, которые можно загрузить.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Начать загрузку (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Не удалось создать папку для сохранения.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Запускает или останавливает ожидающие загрузки в выбранное время. Программа должна быть запущена; она сама запускается в фоне при включении компьютера.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Добавить задание</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Запустить сейчас</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>День</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Следующий запуск</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Запустить очередь</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Остановить очередь</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Запустить очередь, по окончании выключить</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Запустить очередь, по окончании перейти в сон</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Изменить задание</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Выбранные дни</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Дни:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Перевести в сон</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>По окончании очереди:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Задание включено</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Выберите хотя бы один день.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>Выбранное время уже прошло.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Удалить это запланированное задание?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Запускать в фоне при включении компьютера</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Скрывать в системный трей при сворачивании</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Сворачивать в системный трей при закрытии окна</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Спрашивать при выходе, если есть активные загрузки</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Перехватывать скопированные ссылки для загрузки</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>При копировании ссылки на файл, список видео или программу открывается окно загрузки.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Макс. одновременных загрузок:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Папки по умолчанию</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Папка загрузок по умолчанию:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Включить общее ограничение скорости</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Общее ограничение:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Повторные попытки</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Макс. число повторов:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Задержка перед повтором:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Тайм-аут подключения:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Тайм-аут чтения:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Соединений на файл:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>В режиме «Авто» число соединений (от 1 до 32) выбирается по размеру файла.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Использовать системные настройки прокси</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Тип прокси:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Передавать загрузки из браузера в Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Если выключено, браузер загружает файлы сам, а кнопка видео не работает. Расширение работает в Chrome и Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Установить расширение для браузера</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Интеграция с браузером</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Семейство шрифтов:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Выбор папки загрузок по умолчанию</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>Язык изменится после перезапуска программы.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Вы действительно хотите сбросить все настройки до значений по умолчанию?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Пароль шифруется и хранится только для этой учётной записи.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Если не выбрать другую папку, файлы сохраняются здесь во вложенные папки по типу: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Укажите полный путь к папке загрузок, начиная с /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>В папку %1 ничего нельзя сохранить.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Выберите другую папку. Настройки не сохранены.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Общее ограничение скорости</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Включить общее ограничение скорости</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Ограничение:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Ограничение скорости по расписанию</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Включить ограничение скорости по расписанию</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>В эти часы вместо общего ограничения действует данное ограничение. Интервал может переходить через полночь, например 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Скорость отдельной загрузки можно задать на вкладке «Ограничение скорости» в окне этой загрузки. Для загрузок видео и аудио новое ограничение вступает в силу после приостановки и возобновления загрузки.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Время начала и окончания не может совпадать.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Загрузить и субтитры</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Все языки</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Встроить в видео</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Субтитры не сохраняются отдельным файлом — их можно включать и выключать в плеере.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Открыть окно</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Приостановить все загрузки</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Проверка обновлений уже выполняется.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>У вас последняя версия Zandrel.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Обновление Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 содержит важное обновление безопасности.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 готов к установке.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Не удалось запустить обновление: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>В этой сборке нет сервера обновлений, поэтому обновления не проверяются.</translation>
    </message>
</context>
</TS>
