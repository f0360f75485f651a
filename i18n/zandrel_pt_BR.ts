<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BrowserBridge</name>
    <message>
        <source>Tarayıcı desteği Zandrel seçeneklerinde kapalı</source>
        <translation>A integração com o navegador está desativada nas configurações do Zandrel</translation>
    </message>
</context>
<context>
    <name>DownloadInfoDialog</name>
    <message>
        <source>Bilinmiyor</source>
        <translation>Desconhecido</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation>O tamanho baixado não confere</translation>
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation>Não é possível ler o arquivo baixado</translation>
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation>Não é possível gravar no disco</translation>
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation>Não é possível mover o arquivo baixado</translation>
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation>Não é possível renomear o arquivo baixado</translation>
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation>O servidor ignorou a solicitação de intervalo</translation>
    </message>
    <message>
        <source>Task not found</source>
        <translation>Download não encontrado</translation>
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation>Já existe um download com este ID</translation>
    </message>
    <message>
        <source>Not downloading</source>
        <translation>Não está baixando</translation>
    </message>
    <message>
        <source>Not paused</source>
        <translation>Não está pausado</translation>
    </message>
    <message>
        <source>Cannot create request</source>
        <translation>Não é possível criar a solicitação</translation>
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation>O processamento de imagens não está disponível</translation>
    </message>
    <message>
        <source>The file changed on the server</source>
        <translation>O arquivo foi alterado no servidor</translation>
    </message>
    <message>
        <source>Invalid task ID</source>
        <translation>ID de download inválido</translation>
    </message>
    <message>
        <source>yt-dlp failed</source>
        <translation>O yt-dlp falhou</translation>
    </message>
    <message>
        <source>tools/yt-dlp/yt-dlp not found</source>
        <translation>tools/yt-dlp/yt-dlp não encontrado</translation>
    </message>
    <message>
        <source>Cannot prepare yt-dlp</source>
        <translation>Não é possível preparar o yt-dlp</translation>
    </message>
    <message>
        <source>Cannot start yt-dlp</source>
        <translation>Não é possível iniciar o yt-dlp</translation>
    </message>
    <message>
        <source>Cannot create pipe</source>
        <translation>Não é possível criar o pipe</translation>
    </message>
    <message>
        <source>Cannot cut the part out of the video</source>
        <translation>Não é possível recortar o trecho do vídeo</translation>
    </message>
    <message>
        <source>List entry not found</source>
        <translation>Entrada da lista não encontrada</translation>
    </message>
    <message>
        <source>List entry is not a regular file</source>
        <translation>A entrada da lista não é um arquivo comum</translation>
    </message>
    <message>
        <source>List entry is larger than 1 MiB</source>
        <translation>A entrada da lista é maior que 1 MiB</translation>
    </message>
    <message>
        <source>List entry has an id the program never gives</source>
        <translation>A entrada da lista tem um ID que o programa nunca atribui</translation>
    </message>
    <message>
        <source>Unknown SQLite error</source>
        <translation>Erro desconhecido do SQLite</translation>
    </message>
    <message>
        <source>The server has no such file (HTTP %1)</source>
        <translation>O servidor não tem esse arquivo (HTTP %1)</translation>
    </message>
    <message>
        <source>The server asks for a user name and password (HTTP %1)</source>
        <translation>O servidor pede nome de usuário e senha (HTTP %1)</translation>
    </message>
    <message>
        <source>The server does not allow this download (HTTP %1)</source>
        <translation>O servidor não permite este download (HTTP %1)</translation>
    </message>
    <message>
        <source>The server is busy or having trouble (HTTP %1)</source>
        <translation>O servidor está ocupado ou com problemas (HTTP %1)</translation>
    </message>
    <message>
        <source>The server refused the request (HTTP %1)</source>
        <translation>O servidor recusou a solicitação (HTTP %1)</translation>
    </message>
    <message>
        <source>Could not find the server %1</source>
        <translation>O servidor %1 não foi encontrado</translation>
    </message>
    <message>
        <source>Could not connect to the server %1</source>
        <translation>Não foi possível conectar ao servidor %1</translation>
    </message>
    <message>
        <source>Could not find the proxy %1</source>
        <translation>O proxy %1 não foi encontrado</translation>
    </message>
    <message>
        <source>Could not connect to the proxy %1</source>
        <translation>Não foi possível conectar ao proxy %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>O servidor %1 não respondeu a tempo</translation>
    </message>
    <message>
        <source>Could not make a secure connection to %1</source>
        <translation>Não foi possível estabelecer uma conexão segura com %1</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted</source>
        <translation>O certificado de %1 não é confiável</translation>
    </message>
    <message>
        <source>The connection to %1 broke off</source>
        <translation>A conexão com %1 caiu</translation>
    </message>
    <message>
        <source>The server %1 ended the transfer early</source>
        <translation>O servidor %1 encerrou a transferência antes do fim</translation>
    </message>
    <message>
        <source>Too many redirects from %1</source>
        <translation>Redirecionamentos demais a partir de %1</translation>
    </message>
    <message>
        <source>The server %1 sent no answer</source>
        <translation>O servidor %1 não enviou nenhuma resposta</translation>
    </message>
    <message>
        <source>The address is not an http or https link</source>
        <translation>O endereço não é um link http ou https</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>A transferência de %1 falhou: %2</translation>
    </message>
    <message>
        <source>Cannot connect to the update server</source>
        <translation>Não foi possível conectar ao servidor de atualizações</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the file</source>
        <translation>O site enviou uma página da web em vez do arquivo</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Não foi possível baixar a atualização</translation>
    </message>
    <message>
        <source>Cannot create temp file: %1</source>
        <translation>Não é possível criar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>Cannot open the update file</source>
        <translation>Não foi possível abrir o arquivo de atualização</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>O disco está cheio: %1</translation>
    </message>
    <message>
        <source>Cannot write list: %1</source>
        <translation>Não é possível gravar a lista: %1</translation>
    </message>
    <message>
        <source>Cannot write the update file</source>
        <translation>Não foi possível gravar o arquivo de atualização</translation>
    </message>
    <message>
        <source>Cannot unpack the yt-dlp update</source>
        <translation>Não foi possível descompactar a atualização do yt-dlp</translation>
    </message>
    <message>
        <source>Cannot use the runtime folder %1: %2</source>
        <translation>Não é possível usar a pasta de execução %1: %2</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not private to this user</source>
        <translation>A pasta de execução %1 não é privada deste usuário</translation>
    </message>
    <message>
        <source>Cannot create the runtime folder %1: %2</source>
        <translation>Não é possível criar a pasta de execução %1: %2</translation>
    </message>
    <message>
        <source>No data folder is known</source>
        <translation>Nenhuma pasta de dados é conhecida</translation>
    </message>
    <message>
        <source>No configuration folder is known</source>
        <translation>Nenhuma pasta de configuração é conhecida</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Não é possível abrir o arquivo de bloqueio %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Não é possível bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Não é possível remover %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the download database: %1</source>
        <translation>Não é possível abrir o banco de dados de downloads: %1</translation>
    </message>
    <message>
        <source>Cannot read the update list</source>
        <translation>Não foi possível ler a lista de atualizações</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not valid</source>
        <translation>A assinatura da atualização é inválida</translation>
    </message>
    <message>
        <source>The update list is not valid</source>
        <translation>A lista de atualizações é inválida</translation>
    </message>
    <message>
        <source>The update file could not be verified</source>
        <translation>Não foi possível verificar o arquivo de atualização</translation>
    </message>
    <message>
        <source>Cannot start the update</source>
        <translation>Não foi possível iniciar a atualização</translation>
    </message>
    <message>
        <source>No program to start</source>
        <translation>Não há programa para iniciar</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the download folder</source>
        <translation>Não foi possível criar uma pasta de trabalho na pasta de download</translation>
    </message>
    <message>
        <source>Subtitles in the chosen language were not available, the video&apos;s own language was added</source>
        <translation>Não havia legendas no idioma escolhido; foram adicionadas as do idioma original do vídeo</translation>
    </message>
    <message>
        <source>No subtitles were available for this video</source>
        <translation>Não havia legendas disponíveis para este vídeo</translation>
    </message>
    <message>
        <source>%1 is no longer the temporary file this download made</source>
        <translation>%1 não é mais o arquivo temporário criado por este download</translation>
    </message>
    <message>
        <source>The download database reported an error: %1</source>
        <translation>O banco de dados de downloads informou um erro: %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <source>Arka plan temizlenemedi: %1</source>
        <translation>Não foi possível remover o fundo: %1</translation>
    </message>
    <message>
        <source>ffmpeg bulunamadı</source>
        <translation>ffmpeg não encontrado</translation>
    </message>
    <message>
        <source>ffmpeg başlatılamadı</source>
        <translation>Não foi possível iniciar o ffmpeg</translation>
    </message>
    <message>
        <source>Görsel dönüştürme zaman aşımına uğradı</source>
        <translation>A conversão da imagem excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Görsel dönüştürülemedi</source>
        <translation>Não foi possível converter a imagem</translation>
    </message>
    <message>
        <source>Görsel yazılamadı</source>
        <translation>Não foi possível gravar a imagem</translation>
    </message>
    <message>
        <source>Görsel kaydedilemedi</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message>
        <source>Görsel okunamadı</source>
        <translation>Não foi possível ler a imagem</translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı</source>
        <translation>Não foi possível criar uma pasta temporária</translation>
    </message>
    <message>
        <source>Görsel boş</source>
        <translation>A imagem está vazia</translation>
    </message>
    <message>
        <source>Model dosyası bulunamadı: %1</source>
        <translation>Arquivo do modelo não encontrado: %1</translation>
    </message>
    <message>
        <source>Modelin çıktısı uygun değil: en az %1 kayan noktalı değer bekleniyordu, %2 değer geldi</source>
        <translation>A saída do modelo não é adequada: eram esperados pelo menos %1 valores de ponto flutuante, vieram %2</translation>
    </message>
    <message>
        <source>%1 bir ONNX Runtime kitaplığı değil</source>
        <translation>%1 não é uma biblioteca do ONNX Runtime</translation>
    </message>
    <message>
        <source>ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor</source>
        <translation>O ONNX Runtime %1 é antigo demais para este programa; é necessária a versão 1.%2 ou mais recente</translation>
    </message>
    <message>
        <source>%1 bulunamadı</source>
        <translation>%1 não encontrado</translation>
    </message>
    <message>
        <source>ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.</source>
        <translation>Não foi possível carregar a biblioteca do ONNX Runtime (%1). Coloque o arquivo %2 na pasta %3.</translation>
    </message>
    <message>
        <source>Görsel çok büyük: %1 × %2 piksel. En çok %3 megapiksellik görseller dönüştürülebilir.</source>
        <translation>A imagem é grande demais: %1 × %2 pixels. Só é possível converter imagens de até %3 megapixels.</translation>
    </message>
    <message>
        <source>Animasyon çok büyük: %1 kare, her biri %2 × %3 piksel. En çok %4 megapiksellik animasyonlar dönüştürülebilir.</source>
        <translation>A animação é grande demais: %1 quadros de %2 × %3 pixels cada. Só é possível converter animações de até %4 megapixels no total.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Carregando...</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AboutDialog</name>
    <message>
        <source>About Zandrel</source>
        <translation>Sobre o Zandrel</translation>
    </message>
    <message>
        <source>Zandrel</source>
        <translation>Zandrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A high-performance download manager with multi-threaded downloading, pause/resume, speed limiting, and browser integration.</source>
        <translation>Um gerenciador de downloads de alto desempenho com download por várias conexões, pausa e retomada, limite de velocidade e integração com o navegador.</translation>
    </message>
    <message>
        <source>Üçüncü Taraf Bildirimleri</source>
        <translation>Avisos de terceiros</translation>
    </message>
    <message>
        <source>Lisans Sözleşmesi</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>© 2026 Zandrel developers</source>
        <translation>© 2026 Desenvolvedores do Zandrel</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::AfterDownloads</name>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra kapatılacak.</source>
        <translation>Todos os downloads terminaram. O computador será desligado em %1 segundos.</translation>
    </message>
    <message>
        <source>Tüm indirmeler bitti. Bilgisayar %1 saniye sonra uyku moduna alınacak.</source>
        <translation>Todos os downloads terminaram. O computador entrará em suspensão em %1 segundos.</translation>
    </message>
    <message>
        <source>Şimdi Kapat</source>
        <translation>Desligar agora</translation>
    </message>
    <message>
        <source>Şimdi Uyut</source>
        <translation>Suspender agora</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sistemin D-Bus hizmetine bağlanılamadı.</source>
        <translation>Não foi possível conectar ao D-Bus do sistema.</translation>
    </message>
    <message>
        <source>Güç yönetimi hizmeti (systemd-logind) çalışmıyor.</source>
        <translation>O serviço de gerenciamento de energia (systemd-logind) não está em execução.</translation>
    </message>
    <message>
        <source>Sistem bu kullanıcıya izin vermedi.</source>
        <translation>O sistema não permite isso a este usuário.</translation>
    </message>
    <message>
        <source>Sistemin yanıtı: %1</source>
        <extracomment>%1 is the system&apos;s own message, which may be in English</extracomment>
        <translation>Resposta do sistema: %1</translation>
    </message>
    <message>
        <source>Bilgisayar kapatılamadı.</source>
        <translation>Não foi possível desligar o computador.</translation>
    </message>
    <message>
        <source>Bilgisayar uyku moduna alınamadı.</source>
        <translation>Não foi possível suspender o computador.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BatchDownloadDialog</name>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Enter URL and press Enter...</source>
        <translation>Digite uma URL e pressione Enter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Remover selecionados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Start downloads immediately</source>
        <translation>Iniciar os downloads imediatamente</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message numerus="yes">
        <source>Added %n downloads, %1 failed.</source>
        <translation>
            <numerusform>%n download adicionado, %1 com falha.</numerusform>
            <numerusform>%n downloads adicionados, %1 com falha.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandrel::gui::BrowserBridge</name>
    <message>
        <source>İndirme bulunamadı</source>
        <translation>Download não encontrado</translation>
    </message>
    <message>
        <source>Açılamadı: %1</source>
        <translation>Não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>Bu bir oynatma listesi değil</source>
        <translation>Isto não é uma playlist</translation>
    </message>
    <message>
        <source>Canlı yayınlar indirilemiyor</source>
        <translation>Transmissões ao vivo não podem ser baixadas</translation>
    </message>
    <message>
        <source>Bu bir liste sayfası. Videoyu açıp tekrar dene.</source>
        <translation>Esta é uma página de lista. Abra o vídeo e tente novamente.</translation>
    </message>
    <message>
        <source>Bu sayfada indirilebilir video bulunamadı</source>
        <translation>Nenhum vídeo para baixar foi encontrado nesta página</translation>
    </message>
    <message>
        <source>Bu içerik DRM ile korunuyor, indirilemez.</source>
        <translation>Este conteúdo é protegido por DRM e não pode ser baixado.</translation>
    </message>
    <message>
        <source>Geçersiz adres</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Video aracı bulunamadı. Zandrel&apos;i yeniden kurun.</source>
        <translation>A ferramenta de vídeo não foi encontrada. Reinstale o Zandrel.</translation>
    </message>
    <message>
        <source>Bu video okunamadı</source>
        <translation>Não foi possível ler este vídeo</translation>
    </message>
    <message>
        <source>Yalnızca http ve https bağlantıları indirilebilir</source>
        <translation>Só é possível baixar links http e https</translation>
    </message>
    <message>
        <source>Geçersiz kalite</source>
        <translation>Qualidade inválida</translation>
    </message>
    <message>
        <source>Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene.</source>
        <translation>As qualidades de outros vídeos estão sendo buscadas. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin.</source>
        <translation>Há downloads demais aguardando confirmação. Tente novamente quando os que estão aguardando forem confirmados.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadInfoDialog</name>
    <message>
        <source>İndirme Bilgisi</source>
        <translation>Informações do download</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Salvar na pasta:</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Yalnızca ses</source>
        <translation>Somente áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Sadece bir kısmını indir</source>
        <translation>Baixar só uma parte</translation>
    </message>
    <message>
        <source>Başlangıç:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Bitiş:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Orijinal format</source>
        <translation>Formato original</translation>
    </message>
    <message>
        <source>ICO (simge)</source>
        <translation>ICO (ícone)</translation>
    </message>
    <message>
        <source>Resim formatı:</source>
        <translation>Formato da imagem:</translation>
    </message>
    <message>
        <source>Arka planı otomatik temizle</source>
        <translation>Remover o fundo automaticamente</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Velocidade inteligente</translation>
    </message>
    <message>
        <source>Oyun, tam ekran video veya görüntülü görüşme açıkken indirme yavaşlar, bunlar kapanınca eski hızına döner.</source>
        <translation>O download fica mais lento enquanto um jogo, um vídeo em tela cheia ou uma videochamada estiver aberto e volta à velocidade anterior quando eles forem fechados.</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Dosyayı aç</source>
        <translation>Abrir o arquivo</translation>
    </message>
    <message>
        <source>Klasörünü aç</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır.</source>
        <translation>Por segurança, programas nunca são executados automaticamente; em vez disso, a pasta deles é aberta.</translation>
    </message>
    <message>
        <source>Bitince:</source>
        <translation>Ao concluir:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Iniciar download</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Baixar depois</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Bu format şeffaflık desteklemez, arka plan beyaz olur.</source>
        <translation>Este formato não suporta transparência; o fundo ficará branco.</translation>
    </message>
    <message>
        <source>Bitiş zamanı başlangıçtan sonra olmalı.</source>
        <translation>O horário de término deve ser posterior ao de início.</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Não foi possível criar a pasta de destino.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadListWidget</name>
    <message>
        <source>Bekliyor</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>İptal edildi</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Kuyrukta</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Yeniden denenecek</source>
        <translation>Aguardando nova tentativa</translation>
    </message>
    <message>
        <source>Dosya Adı</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>K</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Boyut</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kalan süre</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Aktarım oranı</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Son Deneme</source>
        <translation>Última tentativa</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>İndirmeyi Sil</source>
        <translation>Remover download</translation>
    </message>
    <message>
        <source>Bu indirme devam ediyor. Silmek istediğine emin misin?</source>
        <translation>Este download está em andamento. Tem certeza de que deseja removê-lo?</translation>
    </message>
    <message>
        <source>İndirmeleri Sil</source>
        <translation>Remover downloads</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Dosya: %1
Konum: %2
Boyut: %3
Adres: %4
Bağlantı: %5</source>
        <translation>Arquivo: %1
Local: %2
Tamanho: %3
Endereço: %4
Conexões: %5</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Retomar</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Klasörünü Aç</source>
        <translation>Abrir pasta</translation>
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
            <numerusform>Remover %n download selecionado?</numerusform>
            <numerusform>Remover os %n downloads selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Hata: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Kuyruk: kuyrukta bekleyen indirmeler “%1” ile işaretlenir</source>
        <translation>Fila: os downloads que aguardam na fila são marcados com “%1”</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::DownloadProgressDialog</name>
    <message>
        <source>İndirme Durumu</source>
        <translation>Status do download</translation>
    </message>
    <message>
        <source>Hız Sınırı</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Durum:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>İndirilen:</source>
        <translation>Baixado:</translation>
    </message>
    <message>
        <source>Hız:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Kalan süre:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Devam edebilir:</source>
        <translation>Pode ser retomado:</translation>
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
        <translation>Onde cada conexão começa no arquivo e o seu progresso</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>İndirilen</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bu indirmenin hızını sınırla</source>
        <translation>Limitar a velocidade deste download</translation>
    </message>
    <message>
        <source>En fazla:</source>
        <translation>No máximo:</translation>
    </message>
    <message>
        <source> KB/sn</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Değişiklik hemen uygulanır. Diğer indirmeler bundan etkilenmez.</source>
        <translation>As alterações valem na hora. Os outros downloads não são afetados.</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Klasörü Aç</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>İndirme Tamamlandı</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>İndirme Başarısız</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Bağlanıyor</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Dosya hazırlanıyor</source>
        <translation>Preparando o arquivo</translation>
    </message>
    <message>
        <source>İndiriliyor</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Durduruldu</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Bağlantı koptu, yeniden denenecek</source>
        <translation>A conexão caiu; uma nova tentativa será feita</translation>
    </message>
    <message>
        <source>Sırada</source>
        <translation>Na fila</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>Hayır, durdurulursa baştan başlar</source>
        <translation>Não, recomeça do início se for pausado</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Tamamlandı</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Hata, yeniden deneniyor</source>
        <translation>Erro, tentando novamente</translation>
    </message>
    <message>
        <source>Veri alınıyor</source>
        <translation>Recebendo dados</translation>
    </message>
    <message>
        <source>&lt;&lt; Ayrıntıları gizle</source>
        <translation>&lt;&lt; Ocultar detalhes</translation>
    </message>
    <message>
        <source>Ayrıntılar &gt;&gt;</source>
        <translation>Detalhes &gt;&gt;</translation>
    </message>
    <message>
        <source>Video ve ses indirmelerinde sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Em downloads de vídeo e áudio, o limite passa a valer depois que o download é pausado e retomado.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::ExtensionSetupDialog</name>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Instalar extensão do navegador</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chrome veya Chromium:&lt;/b&gt; &lt;b&gt;Chrome&apos;a Kur&lt;/b&gt; ile mağaza sayfasını aç, &lt;b&gt;Chrome&apos;a ekle&lt;/b&gt;&apos;ye bas ve Chrome sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; &lt;b&gt;Edge&apos;e Kur&lt;/b&gt; ile aynı sayfayı Edge&apos;de aç. Önce sayfanın üstündeki &lt;b&gt;Diğer mağazalardan uzantılara izin ver&lt;/b&gt;&apos;i seç, sonra sayfadaki ekleme düğmesine bas ve Edge sorduğunda &lt;b&gt;Uzantı ekle&lt;/b&gt;&apos;yi seç.</source>
        <translation>&lt;b&gt;Chrome ou Chromium:&lt;/b&gt; Abra a página da loja com &lt;b&gt;Instalar no Chrome&lt;/b&gt;, clique em &lt;b&gt;Usar no Chrome&lt;/b&gt; e, quando o Chrome perguntar, escolha &lt;b&gt;Adicionar extensão&lt;/b&gt;.&lt;br&gt;&lt;br&gt;&lt;b&gt;Edge:&lt;/b&gt; Abra a mesma página no Edge com &lt;b&gt;Instalar no Edge&lt;/b&gt;. Escolha primeiro &lt;b&gt;Permitir extensões de outras lojas&lt;/b&gt; no alto da página, depois clique no botão de adicionar da página e, quando o Edge perguntar, escolha &lt;b&gt;Adicionar extensão&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Eklenti bağlantısı bekleniyor...</source>
        <translation>Aguardando a conexão da extensão...</translation>
    </message>
    <message>
        <source>Chrome&apos;a Kur</source>
        <translation>Instalar no Chrome</translation>
    </message>
    <message>
        <source>Edge&apos;e Kur</source>
        <translation>Instalar no Edge</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Eklenti bağlandı.&lt;/b&gt; Artık indirmeler Zandrel&apos;e gelecek.</source>
        <translation>&lt;b&gt;A extensão está conectada.&lt;/b&gt; Agora os downloads virão para o Zandrel.</translation>
    </message>
    <message>
        <source>Mağaza sayfası açıldı. Chrome&apos;a ekle&apos;ye bas.</source>
        <translation>A página da loja foi aberta. Clique em Usar no Chrome.</translation>
    </message>
    <message>
        <source>Mağaza sayfası Edge&apos;de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.</source>
        <translation>A página da loja foi aberta no Edge. Permita extensões de outras lojas e depois adicione a extensão.</translation>
    </message>
    <message>
        <source>Tarayıcı başlatılamadı: %1</source>
        <translation>Não foi possível iniciar o navegador: %1</translation>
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
        <translation>Imagens</translation>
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
        <translation>Compactados</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::MainWindow</name>
    <message>
        <source>Kategoriler</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Tüm İndirmeler</source>
        <translation>Todos os downloads</translation>
    </message>
    <message>
        <source>Tamamlanmayan</source>
        <translation>Não concluídos</translation>
    </message>
    <message>
        <source>Tamamlanan</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Ara...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>&amp;Görevler</source>
        <translation>&amp;Tarefas</translation>
    </message>
    <message>
        <source>&amp;URL Ekle</source>
        <translation>Adicionar &amp;URL</translation>
    </message>
    <message>
        <source>&amp;Toplu İndirme</source>
        <translation>Download em &amp;lote</translation>
    </message>
    <message>
        <source>&amp;Oynatma Listesi İndir...</source>
        <translation>Baixar &amp;playlist...</translation>
    </message>
    <message>
        <source>&amp;Panodan Ekle</source>
        <translation>Adicionar da área de &amp;transferência</translation>
    </message>
    <message>
        <source>Çı&amp;kış</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Dosya</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Aç</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Klasörünü Aç</source>
        <translation>Abrir &amp;pasta</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>P&amp;ropriedades</translation>
    </message>
    <message>
        <source>&amp;Tümünü Seç</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;İndirmeler</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>&amp;Devam Et</source>
        <translation>&amp;Retomar</translation>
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
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>&amp;Tümünü Durdur</source>
        <translation>Pausar to&amp;dos</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>R&amp;emover</translation>
    </message>
    <message>
        <source>T&amp;amamlananları Sil</source>
        <translation>Remover co&amp;ncluídos</translation>
    </message>
    <message>
        <source>&amp;Başarısızları Sil</source>
        <translation>Remover com &amp;falha</translation>
    </message>
    <message>
        <source>&amp;Kuyruğu Başlat</source>
        <translation>&amp;Iniciar fila</translation>
    </message>
    <message>
        <source>K&amp;uyruğu Durdur</source>
        <translation>Parar fi&amp;la</translation>
    </message>
    <message>
        <source>&amp;Hız Sınırlayıcı</source>
        <translation>Limitador de &amp;velocidade</translation>
    </message>
    <message>
        <source>&amp;Zamanlayıcı</source>
        <translation>&amp;Agendador</translation>
    </message>
    <message>
        <source>&amp;Seçenekler</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Sistem Tepsisine Küçült</source>
        <translation>&amp;Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Güncellemeleri Denetle</source>
        <translation>&amp;Verificar atualizações</translation>
    </message>
    <message>
        <source>&amp;Tarayıcı Eklentisini Kur</source>
        <translation>&amp;Instalar extensão do navegador</translation>
    </message>
    <message>
        <source>&amp;Hakkında</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Araç Çubuğu</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>URL Ekle</source>
        <translation>Adicionar URL</translation>
    </message>
    <message>
        <source>Devam Et</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>T. Durdur</source>
        <translation>Pausar todos</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Tam. Sil</source>
        <translation>Remover concluídos</translation>
    </message>
    <message>
        <source>Seçenekler</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>K. Başlat</source>
        <translation>Iniciar fila</translation>
    </message>
    <message>
        <source>K. Durdur</source>
        <translation>Parar fila</translation>
    </message>
    <message>
        <source>Hazır</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Hız: %1</source>
        <translation>Velocidade: %1</translation>
    </message>
    <message>
        <source>Etkin: %1</source>
        <translation>Ativos: %1</translation>
    </message>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>YouTube oynatma listesi adresi:</source>
        <translation>Endereço da playlist do YouTube:</translation>
    </message>
    <message>
        <source>Bu bir YouTube oynatma listesi adresi değil.</source>
        <translation>Este não é um endereço de playlist do YouTube.</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam ederler. Çıkılsın mı?</source>
        <translation>Os downloads em andamento serão pausados e continuarão de onde pararam quando o programa for aberto novamente. Deseja sair?</translation>
    </message>
    <message numerus="yes">
        <source> - %n indirme</source>
        <translation>
            <numerusform> - %n download ativo</numerusform>
            <numerusform> - %n downloads ativos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hepsi Bitince</source>
        <translation>&amp;Ao concluir tudo</translation>
    </message>
    <message>
        <source>Hiçbir Şey Yapma</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Bilgisayarı Kapat</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Uyku Moduna Al</source>
        <translation>Suspender o computador</translation>
    </message>
    <message>
        <source>Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki simgeye sağ tıklayıp Çıkış&apos;ı seç.</source>
        <translation>O programa continua em execução em segundo plano. Para fechá-lo, clique com o botão direito no ícone dele na bandeja do sistema e escolha “Sair”.</translation>
    </message>
    <message>
        <source>bu klasöre yazma izni yok</source>
        <translation>sem permissão para gravar nesta pasta</translation>
    </message>
    <message>
        <source>disk dolu</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.</source>
        <translation>Não foi possível salvar a lista de downloads: %1 (%2). Tentando novamente.</translation>
    </message>
    <message>
        <source>Onay bekleyen tarayıcı indirmesi: %1</source>
        <translation>Downloads do navegador aguardando confirmação: %1</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::NewDownloadDialog</name>
    <message>
        <source>New Download</source>
        <translation>Novo download</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter download URL...</source>
        <translation>Digite a URL do download...</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Optional referer URL</source>
        <translation>URL do referer (opcional)</translation>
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
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Save to folder:</source>
        <translation>Salvar na pasta:</translation>
    </message>
    <message>
        <source>Auto-detect from server</source>
        <translation>Detectar automaticamente pelo servidor</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Default: Zandrel/1.0</source>
        <translation>Padrão: Zandrel/1.0</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User Agent:</translation>
    </message>
    <message>
        <source>Cookies for authentication</source>
        <translation>Cookies para autenticação</translation>
    </message>
    <message>
        <source>Cookies:</source>
        <translation>Cookies:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Max segments:</source>
        <translation>Máx. de conexões:</translation>
    </message>
    <message>
        <source>Start download immediately</source>
        <translation>Iniciar o download imediatamente</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to add download: %1</source>
        <translation>Falha ao adicionar o download: %1</translation>
    </message>
    <message>
        <source>The queue is running: this download will start anyway as soon as the queue has room for it.</source>
        <translation>A fila está em execução: este download vai começar mesmo assim quando houver espaço para ele na fila.</translation>
    </message>
    <message>
        <source>An address cannot contain spaces.</source>
        <translation>Um endereço não pode conter espaços.</translation>
    </message>
    <message>
        <source>The address must start with http://, https:// or ftp://.</source>
        <translation>O endereço deve começar com http://, https:// ou ftp://.</translation>
    </message>
    <message>
        <source>Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.</source>
        <extracomment>%1 is what the address starts with, such as &quot;htp://&quot;</extracomment>
        <translation>O Zandrel não consegue baixar endereços que começam com “%1”: o endereço deve começar com http://, https:// ou ftp://.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>O endereço não é válido.</translation>
    </message>
    <message>
        <source>The address has no server name after “%1”.</source>
        <extracomment>%1 is what the address starts with, such as &quot;https://&quot;</extracomment>
        <translation>Falta o nome do servidor depois de “%1”.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::PlaylistDialog</name>
    <message>
        <source>Oynatma Listesi İndir</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Liste okunuyor...</source>
        <translation>Lendo a lista...</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Başlık</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Süre</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Tümünü Seç</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Hiçbirini Seçme</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Video - %1</source>
        <translation>Vídeo - %1</translation>
    </message>
    <message>
        <source>Yalnızca ses - MP3</source>
        <translation>Somente áudio - MP3</translation>
    </message>
    <message>
        <source>Yalnızca ses - M4A</source>
        <translation>Somente áudio - M4A</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Dosya adlarının başına liste sırasını ekle</source>
        <translation>Adicionar a posição na lista ao início dos nomes de arquivo</translation>
    </message>
    <message>
        <source>Akıllı hız</source>
        <translation>Velocidade inteligente</translation>
    </message>
    <message>
        <source>Kalite:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Kayıt klasörü:</source>
        <translation>Salvar na pasta:</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat</source>
        <translation>Iniciar download</translation>
    </message>
    <message>
        <source>Daha Sonra İndir</source>
        <translation>Baixar depois</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Liste okunamadı.</source>
        <translation>Não foi possível ler a lista.</translation>
    </message>
    <message>
        <source>Oynatma listesi</source>
        <translation>Playlist</translation>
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
        <translation>Esta lista não tem nenhum vídeo que possa ser baixado.</translation>
    </message>
    <message>
        <source>İndirmeyi Başlat (%1)</source>
        <translation>Iniciar download (%1)</translation>
    </message>
    <message>
        <source>Kayıt klasörü seç</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Kayıt klasörü oluşturulamadı.</source>
        <translation>Não foi possível criar a pasta de destino.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SchedulerDialog</name>
    <message>
        <source>Zamanlayıcı</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Seçtiğin saatte bekleyen indirmeleri başlatır ya da durdurur. Program açık olmalıdır; bilgisayar açılınca arka planda kendiliğinden başlar.</source>
        <translation>Inicia ou para os downloads em espera no horário que você escolher. O programa precisa estar aberto; ele inicia sozinho em segundo plano quando o computador liga.</translation>
    </message>
    <message>
        <source>Görev Ekle</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>Düzenle</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Şimdi Çalıştır</source>
        <translation>Executar agora</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>İşlem</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sonraki çalışma</source>
        <translation>Próxima execução</translation>
    </message>
    <message>
        <source>Her gün</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Kuyruğu başlat</source>
        <translation>Iniciar a fila</translation>
    </message>
    <message>
        <source>Kuyruğu durdur</source>
        <translation>Parar a fila</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince kapat</source>
        <translation>Iniciar a fila e desligar ao terminar</translation>
    </message>
    <message>
        <source>Kuyruğu başlat, bitince uyut</source>
        <translation>Iniciar a fila e suspender ao terminar</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>Kapalı</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Görevi Düzenle</source>
        <translation>Editar tarefa</translation>
    </message>
    <message>
        <source>İşlem:</source>
        <translation>Ação:</translation>
    </message>
    <message>
        <source>Saat:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Bir kez</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Seçili günler</source>
        <translation>Dias escolhidos</translation>
    </message>
    <message>
        <source>Tekrar:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Tarih:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Günler:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Hiçbir şey yapma</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Bilgisayarı kapat</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Uyku moduna al</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Kuyruk bitince:</source>
        <translation>Ao terminar a fila:</translation>
    </message>
    <message>
        <source>Görev açık</source>
        <translation>Tarefa ativada</translation>
    </message>
    <message>
        <source>En az bir gün seç.</source>
        <translation>Escolha pelo menos um dia.</translation>
    </message>
    <message>
        <source>Seçilen zaman geçmişte kaldı.</source>
        <translation>O horário escolhido já passou.</translation>
    </message>
    <message>
        <source>Görevi Sil</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Bu zamanlanmış görev silinsin mi?</source>
        <translation>Excluir esta tarefa agendada?</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Bilgisayar açılınca arka planda başlat</source>
        <translation>Iniciar em segundo plano ao ligar o computador</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Küçültülünce sistem tepsisine gizle</source>
        <translation>Ocultar na bandeja do sistema ao minimizar</translation>
    </message>
    <message>
        <source>Minimize to tray when closing window</source>
        <translation>Minimizar para a bandeja do sistema ao fechar a janela</translation>
    </message>
    <message>
        <source>Çıkarken devam eden indirme varsa sor</source>
        <translation>Perguntar ao sair se houver downloads em andamento</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Kopyalanan indirme adreslerini yakala</source>
        <translation>Capturar endereços de download copiados</translation>
    </message>
    <message>
        <source>Bir dosya, video listesi ya da program bağlantısı kopyalanınca indirme penceresi açılır.</source>
        <translation>Ao copiar um link de arquivo, lista de vídeos ou programa, a janela de download é aberta.</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads:</source>
        <translation>Máximo de downloads simultâneos:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Default Folders</source>
        <translation>Pastas padrão</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Default download folder:</source>
        <translation>Pasta de download padrão:</translation>
    </message>
    <message>
        <source>Speed Limiter</source>
        <translation>Limitador de velocidade</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Ativar limite global de velocidade</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Global limit:</source>
        <translation>Limite global:</translation>
    </message>
    <message>
        <source>Retry Settings</source>
        <translation>Novas tentativas</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Máximo de novas tentativas:</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Retry delay:</source>
        <translation>Intervalo entre tentativas:</translation>
    </message>
    <message>
        <source>Connection timeout:</source>
        <translation>Tempo limite de conexão:</translation>
    </message>
    <message>
        <source>Read timeout:</source>
        <translation>Tempo limite de leitura:</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Dosya başına bağlantı:</source>
        <translation>Conexões por arquivo:</translation>
    </message>
    <message>
        <source>Otomatik, dosyanın boyutuna göre 1 ile 32 arasında seçer.</source>
        <translation>No modo automático, o número de conexões (de 1 a 32) é escolhido conforme o tamanho do arquivo.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar as configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Tarayıcıdaki indirmeleri Zandrel&apos;e al</source>
        <translation>Enviar os downloads do navegador para o Zandrel</translation>
    </message>
    <message>
        <source>Kapalıyken tarayıcı dosyaları kendisi indirir, video düğmesi de çalışmaz. Eklenti Chrome ve Edge&apos;de çalışır.</source>
        <translation>Quando desativado, o navegador baixa os arquivos por conta própria e o botão de vídeo não funciona. A extensão funciona no Chrome e no Edge.</translation>
    </message>
    <message>
        <source>Tarayıcı Eklentisini Kur</source>
        <translation>Instalar extensão do navegador</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integração com o navegador</translation>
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
        <translation>Escuro</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Família da fonte:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamanho da fonte:</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Select Default Download Folder</source>
        <translation>Selecionar pasta de download padrão</translation>
    </message>
    <message>
        <source>Dil, program yeniden açıldığında değişir.</source>
        <translation>O idioma será alterado quando o programa for aberto novamente.</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Tem certeza de que deseja redefinir todas as configurações para o padrão?</translation>
    </message>
    <message>
        <source>Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır.</source>
        <translation>A senha é criptografada e armazenada apenas para esta conta de usuário.</translation>
    </message>
    <message>
        <source>Sistem dili</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: %1.</source>
        <extracomment>%1 lists each kind of file with its folder, e.g. &quot;Video (Videos), Müzik (Music) ve Sıkıştırılmış (Compressed)&quot;</extracomment>
        <translation>Se você não escolher outra pasta, os arquivos são salvos aqui em uma subpasta conforme o tipo: %1.</translation>
    </message>
    <message>
        <source>Give the download folder&apos;s full path, starting with /.</source>
        <translation>Informe o caminho completo da pasta de downloads, começando com /.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Nothing can be saved in the folder %1.</source>
        <translation>Não é possível salvar nada na pasta %1.</translation>
    </message>
    <message>
        <source>Choose another folder. The settings were not saved.</source>
        <translation>Escolha outra pasta. As configurações não foram salvas.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SpeedLimitDialog</name>
    <message>
        <source>Speed Limiter</source>
        <translation>Limitador de velocidade</translation>
    </message>
    <message>
        <source>Global Speed Limit</source>
        <translation>Limite global de velocidade</translation>
    </message>
    <message>
        <source>Enable global speed limit</source>
        <translation>Ativar limite global de velocidade</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Limite:</translation>
    </message>
    <message>
        <source>Scheduled Speed Limit</source>
        <translation>Limite de velocidade agendado</translation>
    </message>
    <message>
        <source>Enable scheduled speed limit</source>
        <translation>Ativar limite de velocidade agendado</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Bu saatler arasında genel sınırın yerine bu sınır geçerli olur. Gece yarısını geçebilir, örneğin 23:00 - 07:00.</source>
        <translation>Entre esses horários, este limite substitui o limite global. O intervalo pode passar da meia-noite, por exemplo 23:00 - 07:00.</translation>
    </message>
    <message>
        <source>Tek bir indirmenin hızını, o indirmenin penceresindeki Hız Sınırı sekmesinden ayarlayabilirsin. Video ve ses indirmelerinde yeni sınır, indirme durdurulup devam ettirildiğinde geçerli olur.</source>
        <translation>Você pode ajustar a velocidade de um único download na aba Limite de velocidade da janela desse download. Em downloads de vídeo e áudio, o novo limite passa a valer quando o download é pausado e retomado.</translation>
    </message>
    <message>
        <source>Başlangıç ve bitiş saati aynı olamaz.</source>
        <translation>Os horários de início e de término não podem ser iguais.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SubtitleOptions</name>
    <message>
        <source>Altyazıyı da indir</source>
        <translation>Baixar também as legendas</translation>
    </message>
    <message>
        <source>Tüm diller</source>
        <translation>Todos os idiomas</translation>
    </message>
    <message>
        <source>Videonun içine göm</source>
        <translation>Incorporar ao vídeo</translation>
    </message>
    <message>
        <source>Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.</source>
        <translation>As legendas não ficam em um arquivo separado; podem ser ativadas e desativadas no player.</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::SystemTray</name>
    <message>
        <source>Pencereyi Aç</source>
        <translation>Abrir janela</translation>
    </message>
    <message>
        <source>Tüm İndirmeleri Durdur</source>
        <translation>Pausar todos os downloads</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>zandrel::gui::Updater</name>
    <message>
        <source>Güncelleme denetimi sürüyor.</source>
        <translation>Já há uma verificação de atualizações em andamento.</translation>
    </message>
    <message>
        <source>Güncelleme denetlenemedi: %1</source>
        <translation>Não foi possível verificar se há atualizações: %1</translation>
    </message>
    <message>
        <source>Zandrel güncel.</source>
        <translation>O Zandrel está atualizado.</translation>
    </message>
    <message>
        <source>Zandrel güncellemesi</source>
        <translation>Atualização do Zandrel</translation>
    </message>
    <message>
        <source>Zandrel %1 önemli bir güvenlik güncellemesi içeriyor.</source>
        <translation>O Zandrel %1 traz uma atualização de segurança importante.</translation>
    </message>
    <message>
        <source>Zandrel %1 hazır.</source>
        <translation>O Zandrel %1 está pronto para ser instalado.</translation>
    </message>
    <message>
        <source>Şimdi güncelle</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Daha sonra</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Güncelleme başlatılamadı: %1</source>
        <translation>Não foi possível iniciar a atualização: %1</translation>
    </message>
    <message>
        <source>Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.</source>
        <translation>Esta versão não tem servidor de atualizações, por isso não verifica se há atualizações.</translation>
    </message>
</context>
</TS>
