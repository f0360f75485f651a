<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>%1 sa %2 dk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 sn</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 dk %2 sn</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Starting download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detecting file info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paused by user</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Cancelled by user</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Downloaded size does not match</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot read finished file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write to disk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot move finished file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot rename finished file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server ignored range request</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Task ID already exists</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not downloading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not paused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create request</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Image processing is not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Video and audio downloads are not available yet</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Yükleniyor...</source>
        <translation>Carregando...</translation>
    </message>
</context>
</TS>