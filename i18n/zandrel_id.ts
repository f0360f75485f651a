<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>Integrasi browser dinonaktifkan di pengaturan Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Tidak diketahui</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation>%1 j %2 mnt</translation>
    </message>
    <message>
        <source>%1 sn</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation>%1 mnt %2 dtk</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>Ukuran yang diunduh tidak sesuai</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Tidak dapat membaca berkas yang selesai diunduh</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Tidak dapat menulis ke disk</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Tidak dapat memindahkan berkas yang selesai diunduh</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Tidak dapat mengganti nama berkas yang selesai diunduh</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Server mengabaikan permintaan rentang (Range)</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Unduhan tidak ditemukan</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Unduhan dengan ID ini sudah ada</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Tidak sedang mengunduh</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Tidak sedang dijeda</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Tidak dapat membuat permintaan</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Pemrosesan gambar tidak tersedia</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Berkas berubah di server</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>ID unduhan tidak valid</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>yt-dlp gagal</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp tidak ditemukan</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Tidak dapat menyiapkan yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Tidak dapat menjalankan yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Tidak dapat membuat pipe</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Tidak dapat memotong bagian dari video</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Entri daftar tidak ditemukan</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>Entri daftar bukan berkas biasa</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>Entri daftar lebih besar dari 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>Entri daftar memiliki ID yang tidak pernah diberikan program</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Galat SQLite tidak dikenal</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>Server tidak memiliki berkas tersebut (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Server meminta nama pengguna dan kata sandi (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Server tidak mengizinkan unduhan ini (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Server sedang sibuk atau bermasalah (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Server menolak permintaan (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Server %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Tidak dapat terhubung ke server %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Proksi %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Tidak dapat terhubung ke proksi %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Server %1 tidak menjawab tepat waktu</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Tidak dapat membuat koneksi aman ke %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>Sertifikat %1 tidak tepercaya</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>Koneksi ke %1 terputus</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>Server %1 mengakhiri transfer sebelum selesai</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Terlalu banyak pengalihan dari %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>Server %1 tidak mengirim jawaban apa pun</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>Alamat bukan tautan http atau https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Transfer dari %1 gagal: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Tidak dapat terhubung ke server pembaruan</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Situs mengirim halaman web, bukan berkas</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Pembaruan tidak dapat diunduh</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Tidak dapat membuat berkas sementara: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Berkas pembaruan tidak dapat dibuka</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Disk penuh: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Tidak dapat menulis daftar: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Berkas pembaruan tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Pembaruan yt-dlp tidak dapat diekstrak</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Tidak dapat memakai folder runtime %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Folder runtime %1 bukan milik pribadi pengguna ini</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Tidak dapat membuat folder runtime %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Tidak ada folder data yang diketahui</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Tidak ada folder konfigurasi yang diketahui</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Tidak dapat membuka berkas kunci %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Tidak dapat mengunci %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Tidak dapat menulis %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Tidak dapat menghapus %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Tidak dapat membuka basis data unduhan: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Daftar pembaruan tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>Tanda tangan pembaruan tidak valid</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>Daftar pembaruan tidak valid</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Berkas pembaruan tidak dapat diverifikasi</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Pembaruan tidak dapat dimulai</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Tidak ada program untuk dijalankan</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Tidak dapat menjalankan %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Tidak dapat membuat folder kerja di folder unduhan</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Subtitel dalam bahasa yang dipilih tidak tersedia; subtitel bahasa asli video ditambahkan</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Tidak ada subtitel yang tersedia untuk video ini</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 bukan lagi berkas sementara yang dibuat oleh unduhan ini</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>Basis data unduhan melaporkan kesalahan: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Gagal menghapus latar belakang: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg tidak ditemukan</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>ffmpeg tidak dapat dijalankan</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>Waktu konversi gambar habis</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Gagal mengonversi gambar</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Gagal menulis gambar</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Gagal menyimpan gambar</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Gagal membaca gambar</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Gagal membuat folder sementara</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>Gambar kosong</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Berkas model tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>Keluaran model tidak sesuai: diharapkan sedikitnya %1 nilai titik mengambang, yang datang %2 nilai</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 bukan pustaka ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 terlalu lama untuk program ini; diperlukan versi 1.%2 atau yang lebih baru</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 tidak ditemukan</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Pustaka ONNX Runtime tidak dapat dimuat (%1). Letakkan berkas %2 di folder %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>Gambar terlalu besar: %1 × %2 piksel. Hanya gambar hingga %3 megapiksel yang dapat dikonversi.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>Animasi terlalu besar: %1 bingkai, masing-masing %2 × %3 piksel. Hanya animasi dengan total hingga %4 megapiksel yang dapat dikonversi.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Memuat...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Tentang Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Pengelola unduhan berkinerja tinggi dengan unduhan multi-koneksi, jeda/lanjutkan, pembatasan kecepatan, dan integrasi browser.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Pemberitahuan Pihak Ketiga</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Perjanjian Lisensi</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Pengembang Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Semua unduhan selesai. Komputer akan dimatikan dalam %1 detik.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Semua unduhan selesai. Komputer akan masuk mode tidur dalam %1 detik.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Matikan Sekarang</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Tidurkan Sekarang</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Tidak dapat terhubung ke D-Bus sistem.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Layanan manajemen daya (systemd-logind) tidak berjalan.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Sistem tidak mengizinkan pengguna ini melakukannya.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Jawaban sistem: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Komputer tidak dapat dimatikan.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Komputer tidak dapat masuk mode tidur.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Unduhan Massal</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Masukkan URL lalu tekan Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Hapus yang Dipilih</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus Semua</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Langsung mulai unduhan</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Tempel dari Papan Klip</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>%n unduhan ditambahkan, %1 gagal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Unduhan tidak ditemukan</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Tidak dapat dibuka: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Ini bukan daftar putar</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Siaran langsung tidak dapat diunduh</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Ini halaman daftar. Buka videonya lalu coba lagi.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Tidak ada video yang dapat diunduh di halaman ini</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Konten ini dilindungi DRM dan tidak dapat diunduh.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Alamat tidak valid</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>Alat video tidak ditemukan. Instal ulang Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Video ini tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Hanya tautan http dan https yang dapat diunduh</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Kualitas tidak valid</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Kualitas video lain sedang dicari. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Terlalu banyak unduhan yang menunggu konfirmasi. Coba lagi setelah unduhan yang menunggu dikonfirmasi.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Informasi Unduhan</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Alamat:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Simpan ke folder:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Hanya audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Kualitas:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Unduh sebagian saja</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Mulai:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Selesai:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Format asli</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (ikon)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Format gambar:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Hapus latar belakang secara otomatis</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Kecepatan pintar</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Unduhan melambat saat game, video layar penuh, atau panggilan video sedang terbuka, lalu kembali ke kecepatan semula setelah semuanya ditutup.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Jangan lakukan apa pun</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Buka berkas</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Buka foldernya</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Demi keamanan, program tidak pernah dijalankan dengan sendirinya; foldernya yang akan dibuka.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Setelah selesai:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Mulai Unduh</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Unduh Nanti</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Pilih Folder Tujuan</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Format ini tidak mendukung transparansi, latar belakang akan menjadi putih.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>Waktu selesai harus setelah waktu mulai.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Folder tujuan tidak dapat dibuat.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Menunggu</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Menghubungkan</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>Dalam antrean</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Akan dicoba lagi</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Nama Berkas</translation>
    </message>
    <message>
        <source>K</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Sisa waktu</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Percobaan Terakhir</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Hapus Unduhan</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Unduhan ini sedang berjalan. Anda yakin ingin menghapusnya?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Hapus Unduhan Terpilih</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Berkas: %1
Lokasi: %2
Ukuran: %3
Alamat: %4
Koneksi: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Batalkan</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Buka Folder</translation>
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
            <numerusform>Hapus %n unduhan yang dipilih?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Antrean: unduhan yang menunggu di antrean ditandai “%1”</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Status Unduhan</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Batas Kecepatan</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Terunduh:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Kecepatan:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Sisa waktu:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Dapat dilanjutkan:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Titik awal setiap koneksi dalam berkas dan kemajuannya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Terunduh</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Batasi kecepatan unduhan ini</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Paling tinggi:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Perubahan langsung berlaku. Unduhan lain tidak terpengaruh.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Buka Folder</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Unduhan Selesai</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Unduhan Gagal</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Menghubungkan</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Menyiapkan berkas</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Mengunduh</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Koneksi terputus, akan dicoba lagi</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>Dalam antrean</translation>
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
        <translation>Ya</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Tidak, mulai dari awal jika dijeda</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Kesalahan, mencoba lagi</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Menerima data</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Sembunyikan detail</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Detail &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Untuk unduhan video dan audio, batas berlaku setelah unduhan dijeda lalu dilanjutkan.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Pasang Ekstensi Browser</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome atau Chromium:&lt;/b&gt; Buka halaman toko dengan &lt;b&gt;Pasang di Chrome&lt;/b&gt;, tekan &lt;b&gt;Tambahkan ke Chrome&lt;/b&gt;, lalu saat Chrome bertanya, pilih &lt;b&gt;Tambahkan ekstensi&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Buka halaman yang sama di Edge dengan &lt;b&gt;Pasang di Edge&lt;/b&gt;. Pilih dulu &lt;b&gt;Izinkan ekstensi dari toko lain&lt;/b&gt; di bagian atas halaman, lalu tekan tombol tambah di halaman itu dan, saat Edge bertanya, pilih &lt;b&gt;Tambahkan ekstensi&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Menunggu ekstensi tersambung...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Pasang di Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Pasang di Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;Ekstensi tersambung.&lt;/b&gt; Kini unduhan akan masuk ke Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>Halaman toko sudah terbuka. Tekan Tambahkan ke Chrome.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>Halaman toko sudah terbuka di Edge. Izinkan ekstensi dari toko lain, lalu tambahkan ekstensinya.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Browser tidak dapat dijalankan: %1</translation>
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
        <translation>Musik</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Arsip</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Semua Unduhan</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Belum Selesai</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Cari...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tugas</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;Tambah URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>Unduhan &amp;Massal</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Unduh &amp;Daftar Putar...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Tambah dari &amp;Papan Klip</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Buka &amp;Folder</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Properti</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Pilih &amp;Semua</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>&amp;Unduhan</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Lanjutkan</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Jeda</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>&amp;Batalkan</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>&amp;Coba Lagi</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>&amp;Hentikan Semua</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>Hap&amp;us</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Hapus yang &amp;Selesai</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Hapus yang &amp;Gagal</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>&amp;Mulai Antrean</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Hentikan &amp;Antrean</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>Pembatas &amp;Kecepatan</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>Penja&amp;dwal</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Pengaturan</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>Ta&amp;mpilan</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Perkecil ke Baki Sistem</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Periksa Pembaruan</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>Pasang &amp;Ekstensi Browser</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Bilah Alat</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Tambah URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Hentikan Semua</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Hapus Selesai</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Mulai Antrean</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Hentikan Antrean</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Kecepatan: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Aktif: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Unduh Daftar Putar</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>Alamat daftar putar YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Ini bukan alamat daftar putar YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Unduhan yang sedang berjalan akan dihentikan dan dilanjutkan dari posisi terakhir saat program dibuka kembali. Keluar sekarang?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n unduhan aktif</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Setelah Semua Selesai</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Tidak Melakukan Apa Pun</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Matikan Komputer</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Tidurkan Komputer</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Program tetap berjalan di latar belakang. Untuk menutupnya, klik kanan ikonnya di baki sistem, lalu pilih Keluar.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>tidak ada izin menulis ke folder ini</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>disk penuh</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Daftar unduhan tidak dapat disimpan: %1 (%2). Mencoba lagi.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Unduhan browser yang menunggu konfirmasi: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Unduhan Baru</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Masukkan URL unduhan...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Tempel dari Papan Klip</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL perujuk (opsional)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Perujuk:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Simpan ke folder:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Deteksi otomatis dari server</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opsi Lanjutan</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Bawaan: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookie untuk autentikasi</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookie:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Koneksi maksimum:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Langsung mulai unduhan</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Pilih Folder Tujuan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Gagal menambahkan unduhan: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>Antrean sedang berjalan: unduhan ini tetap akan dimulai begitu ada tempat untuknya di antrean.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Alamat tidak boleh berisi spasi.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>Alamat harus diawali dengan http://, https://, atau ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel tidak dapat mengunduh alamat yang diawali “%1”: alamat harus diawali dengan http://, https://, atau ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Alamat tidak valid.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Tidak ada nama server setelah “%1” pada alamat.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Unduh Daftar Putar</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Membaca daftar...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Durasi</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Jangan Pilih Apa Pun</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Video - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Hanya audio - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Hanya audio - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Tambahkan urutan daftar di awal nama file</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Kecepatan pintar</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Kualitas:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Simpan ke folder:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Mulai Unduh</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Unduh Nanti</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Daftar tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Daftar putar</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Tidak ada video yang dapat diunduh dalam daftar ini.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Mulai Unduh (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Pilih Folder Tujuan</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Folder tujuan tidak dapat dibuat.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Memulai atau menghentikan unduhan yang menunggu pada jam yang kamu pilih. Program harus terbuka; program berjalan sendiri di latar belakang saat komputer dinyalakan.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Tambah Tugas</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Jalankan Sekarang</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Jalan berikutnya</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Setiap hari</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Mulai antrean</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Hentikan antrean</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Mulai antrean, matikan setelah selesai</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Mulai antrean, tidurkan setelah selesai</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Ubah Tugas</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Tindakan:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Jam:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Sekali</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Hari terpilih</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Ulangi:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Tanggal:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Hari:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Jangan lakukan apa pun</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Matikan komputer</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Tidurkan</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Saat antrean selesai:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Tugas aktif</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Pilih setidaknya satu hari.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>Waktu yang dipilih sudah lewat.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Hapus Tugas</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Hapus tugas terjadwal ini?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Saat Memulai</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Jalankan di latar belakang saat komputer dinyalakan</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Mulai dalam keadaan diperkecil</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Sembunyikan ke baki sistem saat diperkecil</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Perkecil ke baki sistem saat jendela ditutup</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Tanyakan saat keluar jika ada unduhan yang berjalan</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Perilaku</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Tangkap alamat unduhan yang disalin</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Jendela unduhan terbuka saat tautan berkas, daftar video, atau program disalin.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Unduhan bersamaan maksimum:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Folder Bawaan</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Folder unduhan bawaan:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Pembatas Kecepatan</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Aktifkan batas kecepatan global</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Batas global:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Pengaturan Coba Lagi</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Percobaan ulang maksimum:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> dtk</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Penundaan coba lagi:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Batas waktu koneksi:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Batas waktu baca:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Koneksi per berkas:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>Otomatis memilih antara 1 dan 32 sesuai ukuran berkas.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Pengaturan Proksi</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Gunakan pengaturan proksi sistem</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tanpa Proksi</translation>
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
        <translation>Jenis proksi:</translation>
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
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata sandi:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Alihkan unduhan browser ke Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Jika dinonaktifkan, browser mengunduh berkas sendiri dan tombol video tidak berfungsi. Ekstensi ini berfungsi di Chrome dan Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Pasang Ekstensi Browser</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integrasi Browser</translation>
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
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Bahasa:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Jenis fon:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Ukuran fon:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Pilih Folder Unduhan Bawaan</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>Bahasa akan berubah setelah program dibuka kembali.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Setel Ulang Pengaturan</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Anda yakin ingin mengembalikan semua pengaturan ke bawaan?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Kata sandi dienkripsi dan disimpan khusus untuk akun pengguna ini.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Jika Anda tidak memilih folder lain, berkas disimpan di sini dalam subfolder sesuai jenisnya: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Tulis jalur lengkap folder unduhan, diawali dengan /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Folder %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Tidak ada yang dapat disimpan di folder %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Pilih folder lain. Pengaturan tidak disimpan.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Pembatas Kecepatan</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Batas Kecepatan Global</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Aktifkan batas kecepatan global</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Batas:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Batas Kecepatan Terjadwal</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Aktifkan batas kecepatan terjadwal</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dari:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Sampai:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Di antara jam-jam ini, batas ini berlaku menggantikan batas global. Rentangnya boleh melewati tengah malam, misalnya 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Kecepatan satu unduhan dapat Anda atur di tab Batas Kecepatan pada jendela unduhan tersebut. Untuk unduhan video dan audio, batas baru berlaku setelah unduhan dijeda lalu dilanjutkan.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Jam mulai dan jam selesai tidak boleh sama.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Unduh juga subtitel</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Semua bahasa</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Sematkan ke video</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Subtitel tidak menjadi berkas terpisah dan dapat dinyalakan atau dimatikan di pemutar.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Buka Jendela</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Hentikan Semua Unduhan</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Pemeriksaan pembaruan sedang berjalan.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Tidak dapat memeriksa pembaruan: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel sudah versi terbaru.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Pembaruan Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 berisi pembaruan keamanan penting.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 siap dipasang.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Perbarui sekarang</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Tidak dapat memulai pembaruan: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Versi ini tidak memiliki server pembaruan, jadi tidak memeriksa pembaruan.</translation>
    </message>
</context>
</TS>
