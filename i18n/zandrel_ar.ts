<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>دعم المتصفح معطّل في إعدادات Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 د %2 ث</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>الحجم الذي تم تنزيله غير مطابق</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>تتعذر قراءة الملف المكتمل</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>تتعذر الكتابة على القرص</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>يتعذر نقل الملف المكتمل</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>تتعذر إعادة تسمية الملف المكتمل</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>تجاهل الخادم طلب التنزيل الجزئي (Range)</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>لم يُعثر على التنزيل</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>يوجد تنزيل بهذا المعرّف بالفعل</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>التنزيل غير جارٍ</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>التنزيل ليس متوقفًا مؤقتًا</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>يتعذر إنشاء الطلب</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>معالجة الصور غير متاحة</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>تغيّر الملف على الخادم</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>معرّف التنزيل غير صالح</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>فشل yt-dlp</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>لم يُعثر على tools/yt-dlp/yt-dlp</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>يتعذر تجهيز yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>يتعذر تشغيل yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>يتعذر إنشاء قناة الاتصال (pipe)</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>يتعذر قص الجزء من الفيديو</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>لم يُعثر على عنصر القائمة</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>عنصر القائمة ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>حجم عنصر القائمة أكبر من 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>لعنصر القائمة معرّف لا يمنحه البرنامج أبدًا</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>خطأ SQLite غير معروف</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>لا يوجد هذا الملف على الخادم (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>يطلب الخادم اسم مستخدم وكلمة مرور (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>لا يسمح الخادم بهذا التنزيل (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>الخادم مشغول أو يواجه مشكلة (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>رفض الخادم الطلب (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>تعذّر العثور على الخادم %1</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>تعذّر الاتصال بالخادم %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>تعذّر العثور على الخادم الوكيل %1</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>تعذّر الاتصال بالخادم الوكيل %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>لم يستجب الخادم %1 في الوقت المحدد</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>تعذّر إنشاء اتصال آمن مع %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>شهادة %1 غير موثوقة</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>انقطع الاتصال بـ %1</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>أنهى الخادم %1 النقل قبل اكتماله</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا من %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>لم يرسل الخادم %1 أي رد</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>العنوان ليس رابط http أو https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>فشل النقل من %1: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>تعذر الاتصال بخادم التحديثات</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>أرسل الموقع صفحة ويب بدلًا من الملف</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>تعذر تنزيل التحديث</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>يتعذر إنشاء الملف المؤقت: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>تعذر فتح ملف التحديث</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>القرص ممتلئ: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>تتعذر كتابة القائمة: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>تعذرت كتابة ملف التحديث</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>تعذر فك حزمة تحديث yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>يتعذر استخدام مجلد وقت التشغيل %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>مجلد وقت التشغيل %1 ليس خاصًا بهذا المستخدم</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>يتعذر إنشاء مجلد وقت التشغيل %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>لا يُعرف مجلد للبيانات</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>لا يُعرف مجلد للإعدادات</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>يتعذر فتح ملف القفل %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>يتعذر قفل %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>يتعذر حذف %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>يتعذر فتح قاعدة بيانات التنزيلات: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>تعذرت قراءة قائمة التحديثات</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>توقيع التحديث غير صالح</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>قائمة التحديثات غير صالحة</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>تعذر التحقق من ملف التحديث</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>تعذر بدء التحديث</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>لا يوجد برنامج لتشغيله</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>يتعذر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>تعذّر إنشاء مجلد عمل في مجلد التنزيل</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>لم تتوفر ترجمة باللغة المختارة، فأُضيفت ترجمة بلغة الفيديو الأصلية</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>لم تتوفر ترجمة لهذا الفيديو</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>لم يعد %1 هو الملف المؤقت الذي أنشأه هذا التنزيل</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>أبلغت قاعدة بيانات التنزيلات عن خطأ: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>تعذّرت إزالة الخلفية: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>لم يتم العثور على ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>تعذّر تشغيل ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>انتهت مهلة تحويل الصورة</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>تعذّر تحويل الصورة</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>تعذّرت كتابة الصورة</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>تعذّر حفظ الصورة</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>تعذّرت قراءة الصورة</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>تعذّر إنشاء مجلد مؤقت</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>الصورة فارغة</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>لم يُعثر على ملف النموذج: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>مخرجات النموذج غير صالحة: كان المتوقع %1 قيمة عشرية على الأقل، ووصلت %2 قيمة</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 ليست مكتبة ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>إصدار ONNX Runtime %1 قديم جدًا لهذا البرنامج؛ يلزم الإصدار 1.%2 أو أحدث</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>لم يُعثر على %1</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>تعذّر تحميل مكتبة ONNX Runtime (%1). ضع الملف %2 في المجلد %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>الصورة كبيرة جدًا: %1 × %2 بكسل. لا يمكن تحويل إلا الصور التي لا تزيد على %3 ميغابكسل.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>الرسم المتحرك كبير جدًا: عدد الإطارات %1، وكل منها %2 × %3 بكسل. لا يمكن تحويل إلا الرسوم المتحركة التي لا يزيد مجموعها على %4 ميغابكسل.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>حول Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>مدير تنزيلات عالي الأداء يدعم التنزيل متعدد الاتصالات، والإيقاف المؤقت والاستئناف، وتحديد السرعة، والتكامل مع المتصفح.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>إشعارات الجهات الخارجية</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 مطورو Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>اكتملت جميع التنزيلات. سيتم إيقاف تشغيل الكمبيوتر بعد %1 ثانية.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>اكتملت جميع التنزيلات. سينتقل الكمبيوتر إلى وضع السكون بعد %1 ثانية.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>إيقاف التشغيل الآن</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>السكون الآن</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>تعذّر الاتصال بخدمة D-Bus في النظام.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>خدمة إدارة الطاقة (systemd-logind) لا تعمل.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>لا يسمح النظام لهذا المستخدم بذلك.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>رد النظام: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>تعذّر إيقاف تشغيل الكمبيوتر.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>تعذّر وضع الكمبيوتر في وضع السكون.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>تنزيل مجمّع</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>أدخل الرابط ثم اضغط Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>بدء التنزيلات فورًا</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>أُضيف %n تنزيل، وتعذّرت إضافة %1.</numerusform>
            <numerusform>أُضيف %n تنزيل، وتعذّرت إضافة %1.</numerusform>
            <numerusform>أُضيف %n تنزيلان، وتعذّرت إضافة %1.</numerusform>
            <numerusform>أُضيفت %n تنزيلات، وتعذّرت إضافة %1.</numerusform>
            <numerusform>أُضيف %n تنزيلًا، وتعذّرت إضافة %1.</numerusform>
            <numerusform>أُضيف %n تنزيل، وتعذّرت إضافة %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>لم يُعثر على التنزيل</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>تعذّر الفتح: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>هذه ليست قائمة تشغيل</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>لا يمكن تنزيل البث المباشر</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>هذه صفحة قائمة. افتح الفيديو وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>لم يُعثر على فيديو قابل للتنزيل في هذه الصفحة</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>هذا المحتوى محمي بتقنية DRM ولا يمكن تنزيله.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>لم يُعثر على أداة الفيديو. أعد تثبيت Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>تعذّرت قراءة هذا الفيديو</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>يمكن تنزيل روابط http وhttps فقط</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>جودة غير صالحة</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>يجري البحث عن جودات فيديوهات أخرى. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>عدد التنزيلات التي تنتظر التأكيد كبير جدًا. حاول مرة أخرى بعد تأكيد التنزيلات المنتظرة.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>معلومات التنزيل</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>الحفظ في المجلد:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>صوت فقط</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>تنزيل جزء فقط</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>النهاية:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>التنسيق الأصلي</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (أيقونة)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>تنسيق الصورة:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>إزالة الخلفية تلقائيًا</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>السرعة الذكية</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>يتباطأ التنزيل أثناء فتح لعبة أو فيديو بملء الشاشة أو مكالمة فيديو، ويعود إلى سرعته السابقة عند إغلاقها.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>لا تفعل شيئًا</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>حفاظًا على الأمان، لا تُشغَّل البرامج تلقائيًا، بل يُفتح المجلد الذي يحتويها.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>عند الانتهاء:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>بدء التنزيل</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>التنزيل لاحقًا</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>اختيار مجلد الحفظ</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>هذا التنسيق لا يدعم الشفافية، لذا ستصبح الخلفية بيضاء.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>يجب أن يكون وقت النهاية بعد وقت البداية.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>تعذّر إنشاء مجلد الحفظ.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>في الطابور</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>ستُعاد المحاولة</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>K</source>
        <translation>ط</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>آخر محاولة</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>إزالة التنزيل</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>هذا التنزيل جارٍ حاليًا. هل أنت متأكد من أنك تريد إزالته؟</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>إزالة التنزيلات</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>الملف: %1
الموقع: %2
الحجم: %3
العنوان: %4
الاتصالات: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ك.ب</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.ب</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ج.ب</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ت.ب</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ب.ب</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/ث</translation>
    </message>
    <message numerus="yes">
        <source>Seçili %n indirme silinsin mi?</source>
        <translation>
            <numerusform>هل تريد إزالة %n تنزيل محدد؟</numerusform>
            <numerusform>هل تريد إزالة %n تنزيل محدد؟</numerusform>
            <numerusform>هل تريد إزالة التنزيلين المحددين (%n)؟</numerusform>
            <numerusform>هل تريد إزالة %n تنزيلات محددة؟</numerusform>
            <numerusform>هل تريد إزالة %n تنزيلًا محددًا؟</numerusform>
            <numerusform>هل تريد إزالة %n تنزيل محدد؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>الطابور: التنزيلات المنتظرة في الطابور مُعلَّمة بـ «%1»</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>حالة التنزيل</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>تم تنزيله:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>قابل للاستئناف:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>موضع بداية كل اتصال في الملف وتقدّمه</translation>
    </message>
    <message>
        <source>No</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>تم تنزيله</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>تحديد سرعة هذا التنزيل</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>بحد أقصى:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> ك.ب/ث</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>تُطبَّق التغييرات فورًا، ولا تتأثر بها التنزيلات الأخرى.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>جارٍ تجهيز الملف</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>انقطع الاتصال، ستُعاد المحاولة</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message>
        <source>%1/sn</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>%%1 %2</source>
        <extracomment>The window&apos;s title: %1 is the percentage done (a whole number), %2 the file&apos;s name</extracomment>
        <translation>%1٪ %2</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>لا، يبدأ من جديد إذا أُوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>خطأ، جارٍ إعادة المحاولة</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>جارٍ استلام البيانات</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; إخفاء التفاصيل</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>التفاصيل &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>في تنزيلات الفيديو والصوت يسري الحد بعد إيقاف التنزيل مؤقتًا ثم استئنافه.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>تثبيت إضافة المتصفح</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;متصفح Chrome أو Chromium:&lt;/b&gt; افتح صفحة المتجر بزر &lt;b&gt;التثبيت في Chrome&lt;/b&gt;، واضغط &lt;b&gt;إضافة إلى Chrome&lt;/b&gt;، ثم أكِّد الإضافة عندما يسألك Chrome.&lt;br&gt;&lt;br&gt;&lt;b&gt;متصفح Edge:&lt;/b&gt; افتح الصفحة نفسها في Edge بزر &lt;b&gt;التثبيت في Edge&lt;/b&gt;. اختر أولًا &lt;b&gt;السماح بالملحقات من المتاجر الأخرى&lt;/b&gt; في أعلى الصفحة، ثم اضغط زر الإضافة في الصفحة، وأكِّد الإضافة عندما يسألك Edge.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>في انتظار اتصال الإضافة...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>التثبيت في Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>التثبيت في Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;اتصلت الإضافة.&lt;/b&gt; ستصل التنزيلات الآن إلى Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>فُتحت صفحة المتجر. اضغط «إضافة إلى Chrome».</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>فُتحت صفحة المتجر في Edge. اسمح بالملحقات من المتاجر الأخرى، ثم ثبِّت الإضافة.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>تعذّر تشغيل المتصفح: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>مستندات</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>ملفات مضغوطة</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>كل التنزيلات</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>غير مكتملة</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>المهام (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>إضافة رابط (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>تنزيل مجمّع (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>تنزيل قائمة تشغيل (&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>إضافة من الحافظة (&amp;C)</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>ملف (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>فتح (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>فتح المجلد (&amp;F)</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>الخصائص (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>تحديد الكل (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>التنزيلات (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>استئناف (&amp;R)</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>إيقاف مؤقت (&amp;P)</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>إلغاء (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>إعادة المحاولة (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>إيقاف الكل (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>إزالة (&amp;D)</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>إزالة المكتملة (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>إزالة الفاشلة (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>بدء الطابور (&amp;Q)</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>إيقاف الطابور (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>محدد السرعة (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>المجدول (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>الإعدادات (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>عرض (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>تصغير إلى علبة النظام (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>مساعدة (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>التحقق من وجود تحديثات (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>تثبيت إضافة المتصفح (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>حول (&amp;A)</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>إزالة المكتملة</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>بدء الطابور</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>إيقاف الطابور</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>السرعة: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>النشطة: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>تنزيل قائمة تشغيل</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>رابط قائمة تشغيل YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>هذا ليس رابط قائمة تشغيل على YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>ستتوقف التنزيلات الجارية، ثم تُستأنف من حيث توقفت عند فتح البرنامج مرة أخرى. هل تريد الخروج؟</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n تنزيل نشط</numerusform>
            <numerusform> - %n تنزيل نشط</numerusform>
            <numerusform> - %n تنزيلان نشطان</numerusform>
            <numerusform> - %n تنزيلات نشطة</numerusform>
            <numerusform> - %n تنزيلًا نشطًا</numerusform>
            <numerusform> - %n تنزيل نشط</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;عند انتهاء الكل</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>عدم فعل شيء</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>إيقاف تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>وضع الكمبيوتر في السكون</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>يستمر البرنامج في العمل في الخلفية. لإغلاقه، انقر بزر الماوس الأيمن على أيقونته في علبة النظام واختر «خروج».</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>لا يوجد إذن بالكتابة في هذا المجلد</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>تعذّر حفظ قائمة التنزيلات: %1 (%2). تجري إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>تنزيلات المتصفح التي تنتظر التأكيد: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>تنزيل جديد</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>أدخل رابط التنزيل...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>رابط المُحيل (اختياري)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>الحفظ</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>الحفظ في المجلد:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>يُكتشف تلقائيًا من الخادم</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>الافتراضي: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>وكيل المستخدم:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>ملفات تعريف الارتباط للمصادقة</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>الحد الأقصى للاتصالات:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>بدء التنزيل فورًا</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>اختيار مجلد الحفظ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>تعذرت إضافة التنزيل: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>الطابور يعمل: سيبدأ هذا التنزيل على أي حال فور توفّر مكان له في الطابور.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>لا يمكن أن يحتوي العنوان على مسافات.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>يجب أن يبدأ العنوان بـ http:// أو https:// أو ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>لا يستطيع Zandrel تنزيل العناوين التي تبدأ بـ «%1»: يجب أن يبدأ العنوان بـ http:// أو https:// أو ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>العنوان غير صالح.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>لا يوجد اسم خادم بعد «%1» في العنوان.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>تنزيل قائمة تشغيل</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>جارٍ قراءة القائمة...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>فيديو - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>صوت فقط - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>صوت فقط - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>إضافة رقم الترتيب في القائمة إلى بداية أسماء الملفات</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>السرعة الذكية</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>الحفظ في المجلد:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>بدء التنزيل</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>التنزيل لاحقًا</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>تعذّرت قراءة القائمة.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n فيديو</numerusform>
            <numerusform>%1 - %n فيديو</numerusform>
            <numerusform>%1 - %n فيديوهان</numerusform>
            <numerusform>%1 - %n فيديوهات</numerusform>
            <numerusform>%1 - %n فيديو</numerusform>
            <numerusform>%1 - %n فيديو</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>لا يوجد في هذه القائمة أي فيديو يمكن تنزيله.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>بدء التنزيل (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>اختيار مجلد الحفظ</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>تعذّر إنشاء مجلد الحفظ.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>يبدأ التنزيلات المنتظرة أو يوقفها في الوقت الذي تختاره. يجب أن يكون البرنامج مفتوحًا؛ فهو يبدأ تلقائيًا في الخلفية عند تشغيل الحاسوب.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>إضافة مهمة</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>تشغيل الآن</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>التشغيل التالي</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>بدء قائمة الانتظار</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>إيقاف قائمة الانتظار</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>بدء قائمة الانتظار ثم إيقاف التشغيل عند الانتهاء</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>بدء قائمة الانتظار ثم السكون عند الانتهاء</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>مفعّلة</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>معطّلة</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>تعديل المهمة</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>الإجراء:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>أيام محددة</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>التكرار:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>الأيام:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>لا تفعل شيئًا</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>وضع السكون</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>عند انتهاء قائمة الانتظار:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>المهمة مفعّلة</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>اختر يومًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>الوقت المحدد قد مضى.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>هل تريد حذف هذه المهمة المجدولة؟</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>التشغيل في الخلفية عند بدء تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>البدء مصغرًا</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>الإخفاء في علبة النظام عند التصغير</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>التصغير إلى علبة النظام عند إغلاق النافذة</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>السؤال عند الخروج إذا كانت هناك تنزيلات جارية</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>التقاط روابط التنزيل المنسوخة</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>تُفتح نافذة التنزيل عند نسخ رابط ملف أو قائمة فيديو أو برنامج.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>الحد الأقصى للتنزيلات المتزامنة:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>المجلدات الافتراضية</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>مجلد التنزيل الافتراضي:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>محدد السرعة</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>تفعيل حد السرعة العام</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> ك.ب/ث</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>الحد العام:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>إعدادات إعادة المحاولة</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>الحد الأقصى لمرات إعادة المحاولة:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>التأخير قبل إعادة المحاولة:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>مهلة الاتصال:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>مهلة القراءة:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>الاتصالات لكل ملف:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>يختار الوضع التلقائي عددًا بين 1 و32 بحسب حجم الملف.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>استخدام إعدادات الوكيل في النظام</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بلا وكيل</translation>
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
        <translation>نوع الوكيل:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>تحويل تنزيلات المتصفح إلى Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>عند إيقاف هذا الخيار، يُنزِّل المتصفح الملفات بنفسه ولا يعمل زر الفيديو. تعمل الإضافة في Chrome و Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>تثبيت إضافة المتصفح</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>التكامل مع المتصفح</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>السمة:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>نوع الخط:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>حجم الخط:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>اختيار مجلد التنزيل الافتراضي</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>تتغير اللغة عند إعادة فتح البرنامج.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>هل أنت متأكد من أنك تريد إعادة جميع الإعدادات إلى قيمها الافتراضية؟</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>تُشفَّر كلمة المرور وتُحفَظ لحساب المستخدم هذا فقط.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>ما لم تختر مجلدًا آخر، تُحفَظ الملفات هنا في مجلد فرعي بحسب نوعها: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>اكتب المسار الكامل لمجلد التنزيل بدءًا بـ /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>لا يمكن حفظ أي شيء في المجلد %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>اختر مجلدًا آخر. لم تُحفَظ الإعدادات.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>محدد السرعة</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>حد السرعة العام</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>تفعيل حد السرعة العام</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> ك.ب/ث</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>الحد:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>حد السرعة المجدول</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>تفعيل حد السرعة المجدول</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>بين هاتين الساعتين يُطبَّق هذا الحد بدلًا من الحد العام. ويمكن أن تتخطى الفترة منتصف الليل، مثل 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>يمكنك ضبط سرعة تنزيل واحد من علامة التبويب «حد السرعة» في نافذة ذلك التنزيل. وفي تنزيلات الفيديو والصوت، يسري الحد الجديد بعد إيقاف التنزيل مؤقتًا ثم استئنافه.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>لا يمكن أن يتساوى وقت البدء ووقت الانتهاء.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>تنزيل الترجمة أيضًا</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>كل اللغات</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>تضمين في الفيديو</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>لا تكون الترجمة ملفًا منفصلًا، ويمكن تشغيلها وإيقافها في المشغّل.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>فتح النافذة</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>إيقاف كل التنزيلات</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>التحقق من وجود تحديثات جارٍ بالفعل.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>تعذّر التحقق من وجود تحديثات: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>لديك أحدث إصدار من Zandrel.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>تحديث Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>يتضمن Zandrel %1 تحديثًا أمنيًا مهمًا.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 جاهز للتثبيت.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>تعذّر بدء التحديث: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>لا يوجد خادم تحديثات لهذا الإصدار، لذا لا يتم التحقق من وجود تحديثات.</translation>
    </message>
</context>
</TS>
