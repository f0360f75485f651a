<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>L’intégration au navigateur est désactivée dans les paramètres de Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Inconnue</translation>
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
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>La taille téléchargée ne correspond pas à la taille attendue</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Impossible de lire le fichier terminé</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Impossible d&apos;écrire sur le disque</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Impossible de déplacer le fichier terminé</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Impossible de renommer le fichier terminé</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>Le serveur a ignoré la requête de plage</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Téléchargement introuvable</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Un téléchargement avec cet identifiant existe déjà</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Pas en cours de téléchargement</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Non suspendu</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Impossible de créer la requête</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>Le traitement d&apos;image n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>Le fichier a été modifié sur le serveur</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>Identifiant de téléchargement non valide</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>Échec de yt-dlp</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp introuvable</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Impossible de préparer yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Impossible de démarrer yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Impossible de créer le tube</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Impossible de découper l&apos;extrait de la vidéo</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Entrée de liste introuvable</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>L&apos;entrée de liste n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>L&apos;entrée de liste dépasse 1 Mio</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>L&apos;entrée de liste a un identifiant que le programme n&apos;attribue jamais</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Erreur SQLite inconnue</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>Le serveur n&apos;a pas ce fichier (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>Le serveur demande un nom d&apos;utilisateur et un mot de passe (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>Le serveur n&apos;autorise pas ce téléchargement (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>Le serveur est surchargé ou en panne (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>Le serveur a refusé la requête (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>Le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Impossible de se connecter au serveur %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>Le proxy %1 est introuvable</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Impossible de se connecter au proxy %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Le serveur %1 n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>Le certificat de %1 n&apos;est pas approuvé</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>La connexion à %1 a été interrompue</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>Le serveur %1 a mis fin au transfert trop tôt</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Trop de redirections depuis %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>Le serveur %1 n&apos;a envoyé aucune réponse</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>L&apos;adresse n&apos;est pas un lien http ou https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Le transfert depuis %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Impossible de se connecter au serveur de mise à jour</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>Le site a envoyé une page web au lieu du fichier</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Impossible de télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Impossible de créer le fichier temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Impossible d&apos;ouvrir le fichier de mise à jour</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Le disque est plein : %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Impossible d&apos;écrire la liste : %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Impossible d&apos;écrire le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Impossible de décompresser la mise à jour de yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Impossible d&apos;utiliser le dossier d&apos;exécution %1 : %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>Le dossier d&apos;exécution %1 n&apos;est pas réservé à cet utilisateur</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Impossible de créer le dossier d&apos;exécution %1 : %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Aucun dossier de données n&apos;est connu</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Aucun dossier de configuration n&apos;est connu</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de verrou %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Impossible d&apos;ouvrir la base de données des téléchargements : %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Impossible de lire la liste des mises à jour</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>La signature de la mise à jour n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>La liste des mises à jour n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Impossible de vérifier le fichier de mise à jour</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Impossible de lancer la mise à jour</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Aucun programme à lancer</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Impossible de créer un dossier de travail dans le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Aucun sous-titre n&apos;était disponible dans la langue choisie ; ceux de la langue d&apos;origine de la vidéo ont été ajoutés</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Aucun sous-titre n&apos;était disponible pour cette vidéo</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 n&apos;est plus le fichier temporaire créé par ce téléchargement</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>La base de données des téléchargements a signalé une erreur : %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Impossible de supprimer l’arrière-plan : %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg introuvable</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>Impossible de lancer ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>La conversion de l’image a expiré</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Impossible de convertir l’image</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Impossible d’écrire l’image</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Impossible de lire l’image</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Impossible de créer un dossier temporaire</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>L&apos;image est vide</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Fichier du modèle introuvable : %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>La sortie du modèle ne convient pas : au moins %1 valeurs à virgule flottante étaient attendues, %2 valeurs reçues</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 n&apos;est pas une bibliothèque ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>ONNX Runtime %1 est trop ancien pour ce programme ; la version 1.%2 ou plus récente est nécessaire</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Impossible de charger la bibliothèque ONNX Runtime (%1). Placez le fichier %2 dans le dossier %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>L’image est trop grande : %1 × %2 pixels. Seules les images d’au plus %3 mégapixels peuvent être converties.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>L’animation est trop grande : %1 images de %2 × %3 pixels chacune. Seules les animations d’au plus %4 mégapixels au total peuvent être converties.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>À propos de Zandrel</translation>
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
        <translation>Un gestionnaire de téléchargements performant&#xa0;: téléchargement par connexions multiples, suspension et reprise, limitation de vitesse et intégration au navigateur.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Avis de tiers</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Les développeurs de Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Tous les téléchargements sont terminés. L’ordinateur s’éteindra dans %1 secondes.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Tous les téléchargements sont terminés. L’ordinateur se mettra en veille dans %1 secondes.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Éteindre maintenant</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Mettre en veille maintenant</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Impossible de se connecter au D-Bus du système.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>Le service de gestion de l’alimentation (systemd-logind) n’est pas lancé.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>Le système ne l’autorise pas pour cet utilisateur.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Réponse du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Impossible d’éteindre l’ordinateur.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Impossible de mettre l’ordinateur en veille.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Saisissez une URL et appuyez sur Entrée...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Démarrer les téléchargements immédiatement</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>%n téléchargement ajouté, %1 en échec.</numerusform>
            <numerusform>%n téléchargements ajoutés, %1 en échec.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Téléchargement introuvable</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Impossible d’ouvrir : %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Ce n’est pas une playlist</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Les diffusions en direct ne peuvent pas être téléchargées</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Ceci est une page de liste. Ouvrez la vidéo et réessayez.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Aucune vidéo téléchargeable n&apos;a été trouvée sur cette page</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Ce contenu est protégé par DRM et ne peut pas être téléchargé.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Adresse non valide</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>L&apos;outil vidéo est introuvable. Réinstallez Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Impossible de lire cette vidéo</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Seuls les liens http et https peuvent être téléchargés</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Qualité non valide</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>Les qualités d&apos;autres vidéos sont en cours de recherche. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Trop de téléchargements attendent une confirmation. Réessayez une fois ceux en attente confirmés.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Informations sur le téléchargement</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Audio uniquement</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Ne télécharger qu&apos;une partie</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Format d&apos;origine</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (icône)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Format d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Supprimer l&apos;arrière-plan automatiquement</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Vitesse intelligente</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>Le téléchargement ralentit lorsqu&apos;un jeu, une vidéo en plein écran ou un appel vidéo est ouvert, puis reprend sa vitesse précédente une fois ceux-ci fermés.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Par sécurité, les programmes ne sont jamais lancés d&apos;eux-mêmes&#xa0;; leur dossier est ouvert à la place.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Une fois terminé&#xa0;:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Télécharger plus tard</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Ce format ne gère pas la transparence&#xa0;: l&apos;arrière-plan sera blanc.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>L&apos;heure de fin doit être postérieure à l&apos;heure de début.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Impossible de créer le dossier de destination.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Nouvelle tentative prévue</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>K</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Dernière tentative</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Supprimer le téléchargement</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Ce téléchargement est en cours. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Supprimer les téléchargements</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Fichier&#xa0;: %1
Emplacement&#xa0;: %2
Taille&#xa0;: %3
URL&#xa0;: %4
Connexions&#xa0;: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>İptal Et</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yeniden Dene</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>%%1</source>
        <extracomment>Where the percent sign goes; %1 is the number with two decimals.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1&#xa0;o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1&#xa0;Po</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>A speed: %1 is an amount of bytes such as &quot;1.5 KB&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>Seçili %n indirme silinsin mi?</source>
        <translation>
            <numerusform>Supprimer %n téléchargement sélectionné&#xa0;?</numerusform>
            <numerusform>Supprimer les %n téléchargements sélectionnés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>File d’attente : les téléchargements qui attendent dans la file sont marqués « %1 »</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>État du téléchargement</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Reprise possible&#xa0;:</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Gizle</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Bağlantıların dosyadaki başlangıç noktaları ve ilerlemesi</source>
        <translation>Point de départ de chaque connexion dans le fichier et sa progression</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Limiter la vitesse de ce téléchargement</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>Au plus&#xa0;:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>Les modifications s&apos;appliquent immédiatement. Les autres téléchargements ne sont pas concernés.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Préparation du fichier</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>Connexion perdue, nouvelle tentative à venir</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>En file d&apos;attente</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Non, repart de zéro en cas de suspension</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Erreur, nouvelle tentative</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Réception des données</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Masquer les détails</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Détails &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Pour les téléchargements vidéo et audio, la limite s&apos;applique une fois le téléchargement suspendu puis repris.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Installer l&apos;extension du navigateur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome ou Chromium&#xa0;:&lt;/b&gt; ouvrez la page de la boutique avec &lt;b&gt;Installer dans Chrome&lt;/b&gt;, cliquez sur &lt;b&gt;Ajouter à Chrome&lt;/b&gt; puis, quand Chrome le demande, sur &lt;b&gt;Ajouter l&apos;extension&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge&#xa0;:&lt;/b&gt; ouvrez la même page dans Edge avec &lt;b&gt;Installer dans Edge&lt;/b&gt;. Choisissez d&apos;abord &lt;b&gt;Autoriser les extensions provenant d&apos;autres magasins&lt;/b&gt; en haut de la page, cliquez ensuite sur le bouton d&apos;ajout de la page puis, quand Edge le demande, sur &lt;b&gt;Ajouter l&apos;extension&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>En attente de la connexion de l&apos;extension...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Installer dans Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Installer dans Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;L&apos;extension est connectée.&lt;/b&gt; Les téléchargements arriveront désormais dans Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>La page de la boutique s&apos;est ouverte. Cliquez sur «&#xa0;Ajouter à Chrome&#xa0;».</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>La page de la boutique s&apos;est ouverte dans Edge. Autorisez les extensions provenant d&apos;autres magasins, puis ajoutez l&apos;extension.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Impossible de lancer le navigateur : %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::FileKinds</name>
    <message>
        <source>Video</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Müzik</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Resimler</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Belgeler</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Programlar</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Sıkıştırılmış</source>
        <translation>Archives</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Tous les téléchargements</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Non terminés</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tâches</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>&amp;Ajouter une URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>Téléchargement &amp;groupé</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Télécharger une &amp;playlist...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Ajouter depuis le p&amp;resse-papiers</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>Télé&amp;chargements</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>D&amp;urdur</source>
        <translation>&amp;Suspendre</translation>
    </message>
    <message>
        <source>İ&amp;ptal Et</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Yeniden Dene</source>
        <translation>Ré&amp;essayer</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>&amp;Tout suspendre</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>Suppr&amp;imer</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Effacer les ter&amp;minés</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Effacer les é&amp;checs</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>&amp;Démarrer la file d&apos;attente</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Arrêter la &amp;file d&apos;attente</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>Limiteur de &amp;vitesse</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>Pla&amp;nificateur</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>Réduire dans la zone de &amp;notification</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>Installer l&apos;&amp;extension du navigateur</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Tout suspendre</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Démarrer la file</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Arrêter la file</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Actifs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Télécharger une playlist</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>URL de la playlist YouTube&#xa0;:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Ce n&apos;est pas une URL de playlist YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Les téléchargements en cours seront suspendus et reprendront là où ils se sont arrêtés à la prochaine ouverture du programme. Voulez-vous quitter maintenant&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n téléchargement en cours</numerusform>
            <numerusform> - %n téléchargements en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Quand tout est terminé</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Éteindre l’ordinateur</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>Le programme continue de fonctionner en arrière-plan. Pour le fermer, faites un clic droit sur son icône dans la zone de notification et choisissez «&#xa0;Quitter&#xa0;».</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>pas le droit d’écrire dans ce dossier</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Impossible d’enregistrer la liste des téléchargements : %1 (%2). Nouvel essai en cours.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Téléchargements du navigateur en attente de confirmation : %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Nouveau téléchargement</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Saisissez l&apos;URL du téléchargement...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL du référent (facultative)</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Référent&#xa0;:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Détecter automatiquement depuis le serveur</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Par défaut&#xa0;: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agent utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookies d&apos;authentification</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookies&#xa0;:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Connexions max.&#xa0;:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Démarrer le téléchargement immédiatement</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Impossible d&apos;ajouter le téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>La file d’attente est active : ce téléchargement démarrera quand même dès qu’une place se libérera pour lui dans la file.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Une adresse ne peut pas contenir d’espaces.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>L’adresse doit commencer par http://, https:// ou ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>Zandrel ne peut pas télécharger les adresses commençant par «&#xa0;%1&#xa0;»&#xa0;: l’adresse doit commencer par http://, https:// ou ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>L’adresse n’est pas valide.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Il manque le nom du serveur après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Télécharger une playlist</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Lecture de la liste...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Vidéo - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Audio uniquement - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Audio uniquement - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Ajouter la position dans la liste au début des noms de fichiers</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Vitesse intelligente</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Télécharger plus tard</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Impossible de lire la liste.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Playlist</translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n video</source>
        <translation>
            <numerusform>%1 - %n vidéo</numerusform>
            <numerusform>%1 - %n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu listede indirilebilir video bulunamadı.</source>
        <translation>Cette liste ne contient aucune vidéo téléchargeable.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Démarrer le téléchargement (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Impossible de créer le dossier de destination.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Démarre ou arrête les téléchargements en attente à l&apos;heure choisie. Le programme doit être ouvert&#xa0;; il démarre tout seul en arrière-plan au démarrage de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Exécuter maintenant</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Prochaine exécution</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Démarrer la file d&apos;attente</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Arrêter la file d&apos;attente</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Démarrer la file, éteindre à la fin</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Démarrer la file, mettre en veille à la fin</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Action&#xa0;:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Jours choisis</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>À la fin de la file&#xa0;:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Tâche activée</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Choisissez au moins un jour.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>L&apos;heure choisie est déjà passée.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Supprimer cette tâche planifiée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Démarrer en arrière-plan au démarrage de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Masquer dans la zone de notification lors de la réduction</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Réduire dans la zone de notification à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Demander confirmation avant de quitter si des téléchargements sont en cours</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Détecter les liens de téléchargement copiés</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Lorsque vous copiez un lien vers un fichier, une liste de vidéos ou un programme, la fenêtre de téléchargement s&apos;ouvre.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Téléchargements simultanés max.&#xa0;:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Dossier de téléchargement par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Limiteur de vitesse</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Activer la limite de vitesse globale</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Limite globale&#xa0;:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Nouvelles tentatives</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Nouvelles tentatives max.&#xa0;:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Délai entre les tentatives&#xa0;:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Délai d&apos;attente de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Délai d&apos;attente de lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Connexions par fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>«&#xa0;Automatique&#xa0;» choisit entre 1 et 32 connexions selon la taille du fichier.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Utiliser les paramètres proxy du système</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Type de proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Confier les téléchargements du navigateur à Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Si cette option est désactivée, le navigateur télécharge lui-même les fichiers et le bouton vidéo ne fonctionne pas. L&apos;extension fonctionne dans Chrome et Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Installer l&apos;extension du navigateur</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Intégration au navigateur</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Choisir le dossier de téléchargement par défaut</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>La langue changera au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Voulez-vous vraiment rétablir tous les paramètres par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>Le mot de passe est chiffré et enregistré pour ce compte utilisateur uniquement.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Si vous ne choisissez pas d’autre dossier, les fichiers arrivent ici dans un sous-dossier selon leur type&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Indiquez le chemin complet du dossier de téléchargement, en commençant par /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Impossible d’enregistrer quoi que ce soit dans le dossier %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Choisissez un autre dossier. Les paramètres n’ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Limiteur de vitesse</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Limite de vitesse globale</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Activer la limite de vitesse globale</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Limite&#xa0;:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Limite de vitesse programmée</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Activer la limite de vitesse programmée</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Entre ces heures, cette limite remplace la limite globale. La plage peut dépasser minuit, par exemple 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Vous pouvez régler la vitesse d&apos;un téléchargement dans l&apos;onglet «&#xa0;Limite de vitesse&#xa0;» de la fenêtre de ce téléchargement. Pour les téléchargements vidéo et audio, une nouvelle limite s&apos;applique lorsque le téléchargement est suspendu puis repris.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Les heures de début et de fin ne peuvent pas être identiques.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Télécharger aussi les sous-titres</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Intégrer à la vidéo</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>Les sous-titres ne forment pas un fichier à part&#xa0;; ils peuvent être activés ou désactivés dans le lecteur.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Suspendre tous les téléchargements</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Une recherche de mises à jour est déjà en cours.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Impossible de rechercher des mises à jour : %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>Zandrel est à jour.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Mise à jour de Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>Zandrel %1 contient une mise à jour de sécurité importante.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>Zandrel %1 est prêt à être installé.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Impossible de lancer la mise à jour : %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Cette version n&apos;a pas de serveur de mises à jour, elle ne recherche donc pas de mises à jour.</translation>
    </message>
</context>
</TS>
