<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Archive</name>
    <message>
        <source>No archive is set up.</source>
        <translation>Es ist kein Archiv eingerichtet.</translation>
    </message>
    <message>
        <source>There is no private folder for the outbox.</source>
        <translation>Für den Postausgang gibt es keinen privaten Ordner.</translation>
    </message>
    <message>
        <source>The recording cannot be put into the outbox: %1</source>
        <translation>Die Aufnahme kann nicht in den Postausgang gelegt werden: %1</translation>
    </message>
    <message>
        <source>holds a space or a control character</source>
        <translation>enthält ein Leerzeichen oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is longer than 16 characters</source>
        <translation>ist länger als 16 Zeichen</translation>
    </message>
    <message>
        <source>holds a backslash</source>
        <translation>enthält einen Backslash</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>holds a character other than plain letters, digits and signs</source>
        <translation>enthält ein Zeichen außer einfachen Buchstaben, Ziffern und Zeichen</translation>
    </message>
    <message>
        <source>is not a port number from 1 to 65535</source>
        <translation>ist keine Portnummer von 1 bis 65535</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>is needed for TLS</source>
        <translation>wird für TLS gebraucht</translation>
    </message>
    <message>
        <source>is needed with the other of Certificate and PrivateKey</source>
        <translation>wird zusammen mit dem anderen von Certificate und PrivateKey gebraucht</translation>
    </message>
    <message>
        <source>The archive&apos;s setup cannot be used: %1</source>
        <translation>Die Archiv-Einrichtung ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>This station cannot hear the archive&apos;s commitment reports on port %1: %2</source>
        <translation>Diese Station kann die Bestätigungsmeldungen des Archivs auf Port %1 nicht empfangen: %2</translation>
    </message>
    <message>
        <source>The archive refused the recording: %1</source>
        <translation>Das Archiv hat die Aufnahme abgelehnt: %1</translation>
    </message>
    <message>
        <source>The archive cannot be reached (%1); the recordings wait in the outbox.</source>
        <translation>Das Archiv ist nicht erreichbar (%1); die Aufnahmen warten im Postausgang.</translation>
    </message>
    <message>
        <source>The archive did not take a recording (%1); it waits in the outbox.</source>
        <translation>Das Archiv hat eine Aufnahme nicht angenommen (%1); sie wartet im Postausgang.</translation>
    </message>
    <message>
        <source>The archive stored the recording but did not take the commitment request (%1); it waits in the outbox.</source>
        <translation>Das Archiv hat die Aufnahme gespeichert, aber die Bestätigungsanfrage nicht angenommen (%1); sie wartet im Postausgang.</translation>
    </message>
    <message>
        <source>The archive did not commit to keeping the recording of %1 (reason %2); it stays in the outbox.</source>
        <translation>Das Archiv hat nicht bestätigt, die Aufnahme von %1 aufzubewahren (Grund %2); sie bleibt im Postausgang.</translation>
    </message>
    <message>
        <source>The archive has not confirmed keeping a recording in time; it stays in the outbox and is sent again.</source>
        <translation>Das Archiv hat die Aufbewahrung einer Aufnahme nicht rechtzeitig bestätigt; sie bleibt im Postausgang und wird erneut gesendet.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Arbeitsliste</translation>
    </message>
    <message>
        <source>Commitment</source>
        <translation>Speicherbestätigung</translation>
    </message>
    <message>
        <source>The peer accepts none of the services this station needs (%1).</source>
        <translation>Die Gegenstelle nimmt keinen der Dienste an, die diese Station braucht (%1).</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>erreicht</translation>
    </message>
    <message>
        <source>it does not know this station&apos;s AE title</source>
        <translation>es kennt den AE-Titel dieser Station nicht</translation>
    </message>
    <message>
        <source>its AE title is not the one set up here</source>
        <translation>sein AE-Titel ist nicht der hier eingerichtete</translation>
    </message>
    <message>
        <source>it does not speak DICOM&apos;s application context</source>
        <translation>es spricht den DICOM-Anwendungskontext nicht</translation>
    </message>
    <message>
        <source>it does not support the protocol version</source>
        <translation>es unterstützt die Protokollversion nicht</translation>
    </message>
    <message>
        <source>it is busy</source>
        <translation>es ist ausgelastet</translation>
    </message>
    <message>
        <source>it has too many connections</source>
        <translation>es hat zu viele Verbindungen</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>es hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>its network layer gave no reason</source>
        <translation>seine Netzwerkschicht hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>refused the connection for good: %1</source>
        <translation>Verbindung dauerhaft abgelehnt: %1</translation>
    </message>
    <message>
        <source>refused the connection for now: %1</source>
        <translation>Verbindung vorerst abgelehnt: %1</translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation>keine Antwort innerhalb der Frist</translation>
    </message>
    <message>
        <source>nothing answers at %1 on that port</source>
        <translation>unter %1 antwortet auf diesem Port nichts</translation>
    </message>
    <message>
        <source>the connection failed: %1</source>
        <translation>die Verbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>is %1 bytes long; at most %2 fit</source>
        <translation>ist %1 Bytes lang; höchstens %2 passen</translation>
    </message>
    <message>
        <source>may hold only capital letters A-Z, digits, spaces and underscores</source>
        <translation>darf nur Großbuchstaben A-Z, Ziffern, Leerzeichen und Unterstriche enthalten</translation>
    </message>
    <message>
        <source>may hold only digits and dots</source>
        <translation>darf nur Ziffern und Punkte enthalten</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which separates the parts of a name in DICOM</source>
        <translation>enthält „%1“, das in DICOM die Teile eines Namens trennt</translation>
    </message>
    <message>
        <source>The recording holds %1 picture bytes instead of %2.</source>
        <translation>Die Aufnahme enthält %1 Bildbytes statt %2.</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>family and given name together are %1 bytes long; at most %2 fit</source>
        <translation>Nach- und Vorname zusammen sind %1 Bytes lang; höchstens %2 passen</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>is none of M, F and O</source>
        <translation>ist keins von M, F und O</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>Study Instance UID</source>
        <translation>Study Instance UID</translation>
    </message>
    <message>
        <source>Requested procedure ID</source>
        <translation>ID der angeforderten Untersuchung</translation>
    </message>
    <message>
        <source>Requested procedure</source>
        <translation>Angeforderte Untersuchung</translation>
    </message>
    <message>
        <source>Scheduled step ID</source>
        <translation>ID des geplanten Schritts</translation>
    </message>
    <message>
        <source>Scheduled step</source>
        <translation>Geplanter Schritt</translation>
    </message>
    <message>
        <source>answered the echo with status 0x%1</source>
        <translation>hat das Echo mit Status 0x%1 beantwortet</translation>
    </message>
    <message>
        <source>A recording in the outbox cannot be read (%1); it stays there.</source>
        <translation>Eine Aufnahme im Postausgang ist nicht lesbar (%1); sie bleibt dort.</translation>
    </message>
    <message>
        <source>the archive answered status 0x%1</source>
        <translation>das Archiv hat mit Status 0x%1 geantwortet</translation>
    </message>
    <message>
        <source>the archive does not offer storage commitment</source>
        <translation>das Archiv bietet keine Speicherbestätigung an</translation>
    </message>
    <message>
        <source>the commitment request could not be made</source>
        <translation>die Bestätigungsanfrage konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the archive refused the commitment request (status 0x%1)</source>
        <translation>das Archiv hat die Bestätigungsanfrage abgelehnt (Status 0x%1)</translation>
    </message>
    <message>
        <source>The worklist did not answer: %1</source>
        <translation>Die Arbeitsliste hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>The worklist refused the query (status 0x%1).</source>
        <translation>Die Arbeitsliste hat die Abfrage abgelehnt (Status 0x%1).</translation>
    </message>
    <message>
        <source>The search must not hold a backslash.</source>
        <translation>Die Suche darf keinen Backslash enthalten.</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1</source>
        <translation>Die Arbeitsliste ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>the peer closed the connection without answering (does its port expect TLS?)</source>
        <translation>die Gegenstelle hat die Verbindung ohne Antwort geschlossen (erwartet ihr Port TLS?)</translation>
    </message>
    <message>
        <source>TLS needs the file of trusted certificates (TrustedCertificates).</source>
        <translation>TLS braucht die Datei der vertrauenswürdigen Zertifikate (TrustedCertificates).</translation>
    </message>
    <message>
        <source>To hear the archive&apos;s reports over TLS, this station needs its own certificate and key.</source>
        <translation>Um die Meldungen des Archivs über TLS zu empfangen, braucht diese Station ein eigenes Zertifikat mit Schlüssel.</translation>
    </message>
    <message>
        <source>TLS cannot be set up on this computer.</source>
        <translation>TLS kann auf diesem Computer nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has expired</source>
        <translation>das Zertifikat des Archivs ist abgelaufen</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not valid yet</source>
        <translation>das Zertifikat des Archivs ist noch nicht gültig</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate does not chain to the trusted certificates</source>
        <translation>das Zertifikat des Archivs führt zu keinem der vertrauenswürdigen Zertifikate</translation>
    </message>
    <message>
        <source>the archive does not trust this station&apos;s certificate</source>
        <translation>das Archiv vertraut dem Zertifikat dieser Station nicht</translation>
    </message>
    <message>
        <source>the archive asks for this station&apos;s certificate (Certificate, PrivateKey)</source>
        <translation>das Archiv verlangt das Zertifikat dieser Station (Certificate, PrivateKey)</translation>
    </message>
    <message>
        <source>the archive finds this station&apos;s certificate expired</source>
        <translation>für das Archiv ist das Zertifikat dieser Station abgelaufen</translation>
    </message>
    <message>
        <source>the archive ended the TLS connection: %1</source>
        <translation>das Archiv hat die TLS-Verbindung beendet: %1</translation>
    </message>
    <message>
        <source>the archive does not speak TLS on this port</source>
        <translation>das Archiv spricht auf diesem Port kein TLS</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>der TLS-Verbindungsaufbau ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The private key file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Die Schlüsseldatei %1 ist für andere Benutzer lesbar; nur Sie dürfen sie lesen können (chmod 600).</translation>
    </message>
    <message>
        <source>The private key file %1 cannot be used: %2</source>
        <translation>Die Schlüsseldatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read.</source>
        <translation>Die vertrauenswürdigen Zertifikate in %1 sind nicht lesbar.</translation>
    </message>
    <message>
        <source>The private key in %1 cannot be read (a key protected by a passphrase cannot be used).</source>
        <translation>Der private Schlüssel in %1 ist nicht lesbar (ein durch Passphrase geschützter Schlüssel ist nicht verwendbar).</translation>
    </message>
    <message>
        <source>The certificate in %1 cannot be read.</source>
        <translation>Das Zertifikat in %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The private key in %1 does not belong to the certificate in %2.</source>
        <translation>Der private Schlüssel in %1 gehört nicht zum Zertifikat in %2.</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>ist keiner von %1</translation>
    </message>
    <message>
        <source>holds a colon</source>
        <translation>enthält einen Doppelpunkt</translation>
    </message>
    <message>
        <source>names no program</source>
        <translation>nennt kein Programm</translation>
    </message>
    <message>
        <source>is not an https:// address</source>
        <translation>ist keine https://-Adresse</translation>
    </message>
    <message>
        <source>holds a user name or password; give them as Authorization</source>
        <translation>enthält einen Benutzernamen oder ein Passwort; geben Sie diese als Authorization an</translation>
    </message>
    <message>
        <source>holds a query or fragment</source>
        <translation>enthält eine Abfrage oder ein Fragment</translation>
    </message>
    <message>
        <source>uses plain http:// to another computer; only https:// keeps the recordings private</source>
        <translation>verwendet einfaches http:// zu einem anderen Computer; nur https:// hält die Aufnahmen vertraulich</translation>
    </message>
    <message>
        <source>is needed for %1 login</source>
        <translation>wird für die Anmeldung %1 gebraucht</translation>
    </message>
    <message>
        <source>No worklist is set up.</source>
        <translation>Es ist keine Arbeitsliste eingerichtet.</translation>
    </message>
    <message>
        <source>No login for the archive could be made (%1); the recordings wait in the outbox.</source>
        <translation>Es konnte keine Anmeldung beim Archiv erstellt werden (%1); die Aufnahmen warten im Postausgang.</translation>
    </message>
    <message>
        <source>The archive&apos;s login cannot be made: %1</source>
        <translation>Die Anmeldung beim Archiv kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The archive kept the recording of %1 with a %2.</source>
        <translation>Das Archiv hat die Aufnahme von %1 aufbewahrt, mit %2.</translation>
    </message>
    <message>
        <source>The archive did not store the recording of %1 (%2); it stays in the outbox.</source>
        <translation>Das Archiv hat die Aufnahme von %1 nicht gespeichert (%2); sie bleibt im Postausgang.</translation>
    </message>
    <message>
        <source>The archive did not confirm the recording of %1 (%2); it stays in the outbox and is sent again.</source>
        <translation>Das Archiv hat die Aufnahme von %1 nicht bestätigt (%2); sie bleibt im Postausgang und wird erneut gesendet.</translation>
    </message>
    <message>
        <source>The archive refused this station&apos;s login (%1). Nothing more is sent until the setup changes or you retry.</source>
        <translation>Das Archiv hat die Anmeldung dieser Station abgelehnt (%1). Bis die Einrichtung geändert wird oder Sie es erneut versuchen, wird nichts mehr gesendet.</translation>
    </message>
    <message>
        <source>No archive over DICOMweb is set up.</source>
        <translation>Es ist kein Archiv über DICOMweb eingerichtet.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is made out for another host name than %1</source>
        <translation>das Zertifikat des Archivs ist für einen anderen Hostnamen als %1 ausgestellt</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not trusted (%1)</source>
        <translation>das Zertifikat des Archivs ist nicht vertrauenswürdig (%1)</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read: %2</source>
        <translation>Die vertrauenswürdigen Zertifikate in %1 sind nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the TLS handshake failed; the archive may ask for this station&apos;s certificate (Certificate, PrivateKey): %1</source>
        <translation>der TLS-Verbindungsaufbau ist fehlgeschlagen; das Archiv verlangt vielleicht das Zertifikat dieser Station (Certificate, PrivateKey): %1</translation>
    </message>
    <message>
        <source>%1 refused the connection</source>
        <translation>%1 hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the host %1 was not found</source>
        <translation>der Host %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 closed the connection</source>
        <translation>%1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Die Passwortdatei %1 ist für andere Benutzer lesbar; nur Sie dürfen sie lesen können (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 cannot be used: %2</source>
        <translation>Die Passwortdatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2</source>
        <translation>Die Passwortdatei %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>The password file %1 does not hold one line.</source>
        <translation>Die Passwortdatei %1 enthält nicht genau eine Zeile.</translation>
    </message>
    <message>
        <source>The token command %1 cannot be started: %2</source>
        <translation>Der Token-Befehl %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The token command %1 did not end within %2 seconds.</source>
        <translation>Der Token-Befehl %1 hat nicht innerhalb von %2 Sekunden geendet.</translation>
    </message>
    <message>
        <source>The token command %1 printed more than a token.</source>
        <translation>Der Token-Befehl %1 hat mehr als ein Token ausgegeben.</translation>
    </message>
    <message>
        <source>The token command %1 failed (exit status %2).</source>
        <translation>Der Token-Befehl %1 ist fehlgeschlagen (Exit-Status %2).</translation>
    </message>
    <message>
        <source>The token command %1 printed no token on one line.</source>
        <translation>Der Token-Befehl %1 hat kein Token in einer Zeile ausgegeben.</translation>
    </message>
    <message>
        <source>the archive refused the login (%1)</source>
        <translation>das Archiv hat die Anmeldung abgelehnt (%1)</translation>
    </message>
    <message>
        <source>no DICOMweb service at this address: %1</source>
        <translation>unter dieser Adresse gibt es keinen DICOMweb-Dienst: %1</translation>
    </message>
    <message>
        <source>the request was too large for the archive: %1</source>
        <translation>die Anfrage war für das Archiv zu groß: %1</translation>
    </message>
    <message>
        <source>the archive does not take DICOM files: %1</source>
        <translation>das Archiv nimmt keine DICOM-Dateien an: %1</translation>
    </message>
    <message>
        <source>the archive points elsewhere (%1); set its address as the URL</source>
        <translation>das Archiv verweist an eine andere Stelle (%1); tragen Sie deren Adresse als URL ein</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) names no stored recording</source>
        <translation>die Antwort des Archivs (%1) nennt keine gespeicherte Aufnahme</translation>
    </message>
    <message>
        <source>failure reason %1</source>
        <translation>Fehlergrund %1</translation>
    </message>
    <message>
        <source>warning %1</source>
        <translation>Warnung %1</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) does not name it</source>
        <translation>die Antwort des Archivs (%1) nennt sie nicht</translation>
    </message>
    <message>
        <source>the answer is not DICOMweb&apos;s (%1): no DICOMweb service at this address</source>
        <translation>die Antwort ist keine DICOMweb-Antwort (%1): unter dieser Adresse gibt es keinen DICOMweb-Dienst</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>keine Ressourcen mehr</translation>
    </message>
    <message>
        <source>the data set does not match the SOP class</source>
        <translation>der Datensatz passt nicht zur SOP-Klasse</translation>
    </message>
    <message>
        <source>the archive cannot understand it</source>
        <translation>das Archiv kann ihn nicht verstehen</translation>
    </message>
    <message>
        <source>the transfer syntax is not supported</source>
        <translation>die Transfersyntax wird nicht unterstützt</translation>
    </message>
    <message>
        <source>processing failure</source>
        <translation>Verarbeitungsfehler</translation>
    </message>
    <message>
        <source>the SOP class is not supported</source>
        <translation>die SOP-Klasse wird nicht unterstützt</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>nicht berechtigt</translation>
    </message>
    <message>
        <source>some values were changed</source>
        <translation>einige Werte wurden geändert</translation>
    </message>
    <message>
        <source>some elements were discarded</source>
        <translation>einige Elemente wurden verworfen</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has been revoked</source>
        <translation>das Zertifikat des Archivs wurde widerrufen</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <source>the archive answered with more than a DICOMweb service says</source>
        <translation>das Archiv hat mit mehr geantwortet, als ein DICOMweb-Dienst sagt</translation>
    </message>
    <message>
        <source>the TLS handshake failed: the archive may not trust this station&apos;s certificate</source>
        <translation>der TLS-Verbindungsaufbau ist fehlgeschlagen: das Archiv vertraut dem Zertifikat dieser Station vielleicht nicht</translation>
    </message>
    <message>
        <source>it is too large to hold a password</source>
        <translation>sie ist zu groß für ein Passwort</translation>
    </message>
    <message>
        <source>The token command names no program.</source>
        <translation>Der Token-Befehl nennt kein Programm.</translation>
    </message>
    <message>
        <source>The token command was stopped: the program is ending.</source>
        <translation>Der Token-Befehl wurde angehalten: das Programm wird beendet.</translation>
    </message>
    <message>
        <source>the archive&apos;s answer is not a DICOMweb search answer</source>
        <translation>die Antwort des Archivs ist keine DICOMweb-Suchantwort</translation>
    </message>
    <message>
        <source>reached; the DICOMweb service answered</source>
        <translation>erreicht; der DICOMweb-Dienst hat geantwortet</translation>
    </message>
</context>
<context>
    <name>ArchiveModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 wurde in %2 nicht gefunden</translation>
    </message>
    <message>
        <source>The archive&apos;s part of TQ-5 Print could not be loaded, so nothing can be sent to the archive; reinstalling the program mends this.
%1</source>
        <translation>Der Archivteil von TQ-5 Print konnte nicht geladen werden, daher kann nichts an das Archiv gesendet werden; eine Neuinstallation des Programms behebt dies.
%1</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>%1, section [Archive]:
%2
These values cannot be used; mend them with Settings, Archive...</source>
        <translation>%1, Abschnitt [Archive]:
%2
Diese Werte können nicht verwendet werden; korrigieren Sie sie unter Einstellungen, Archiv...</translation>
    </message>
    <message>
        <source>The archive&apos;s setup could not be saved:
%1</source>
        <translation>Die Einstellungen des Archivs konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The recording was not sent to the archive:
%1</source>
        <translation>Die Aufzeichnung wurde nicht an das Archiv gesendet:
%1</translation>
    </message>
    <message>
        <source>%1
The recording waits in the outbox until the archive&apos;s setup is mended (Settings, Archive...).</source>
        <translation>%1
Die Aufzeichnung wartet im Postausgang, bis die Einstellungen des Archivs korrigiert sind (Einstellungen, Archiv...).</translation>
    </message>
</context>
<context>
    <name>ArchiveSetupDialog</name>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>&amp;Station AE title:</source>
        <translation>&amp;Stations-AE-Titel:</translation>
    </message>
    <message>
        <source>Archive &amp;host:</source>
        <translation>Archiv-&amp;Host:</translation>
    </message>
    <message>
        <source>Archive &amp;port:</source>
        <translation>Archiv-&amp;Port:</translation>
    </message>
    <message>
        <source>Archive AE &amp;title:</source>
        <translation>Archiv-AE-&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Worklist host:</source>
        <translation>Arbeits&amp;listen-Host:</translation>
    </message>
    <message>
        <source>Worklist po&amp;rt:</source>
        <translation>Arbeitslisten-Po&amp;rt:</translation>
    </message>
    <message>
        <source>Worklist AE t&amp;itle:</source>
        <translation>Arbeitslisten-AE-T&amp;itel:</translation>
    </message>
    <message>
        <source>Commitme&amp;nt report port:</source>
        <translation>Port für den &amp;Bestätigungsbericht:</translation>
    </message>
    <message>
        <source>Mo&amp;dality:</source>
        <translation>Mo&amp;dalität:</translation>
    </message>
    <message>
        <source>Instit&amp;ution:</source>
        <translation>Instit&amp;ution:</translation>
    </message>
    <message>
        <source>empty: the archive&apos;s</source>
        <translation>leer: wie beim Archiv</translation>
    </message>
    <message>
        <source>empty: no archive</source>
        <translation>leer: kein Archiv</translation>
    </message>
    <message>
        <source>Storage co&amp;mmitment</source>
        <translation>Speicherbestätigun&amp;g</translation>
    </message>
    <message>
        <source>A recording leaves the outbox only once the archive reports that it keeps it.</source>
        <translation>Eine Aufzeichnung verlässt den Postausgang erst, wenn das Archiv meldet, dass es sie aufbewahrt.</translation>
    </message>
    <message>
        <source>Values that cannot be kept</source>
        <translation>Werte, die nicht übernommen werden können</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>T&amp;esten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No archive host is given: there is nothing to test.</source>
        <translation>Es ist kein Archiv-Host angegeben: Es gibt nichts zu testen.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>Trusted certi&amp;ficates:</source>
        <translation>&amp;Vertrauenswürdige Zertifikate:</translation>
    </message>
    <message>
        <source>Station certific&amp;ate:</source>
        <translation>Stations-&amp;Zertifikat:</translation>
    </message>
    <message>
        <source>Private &amp;key:</source>
        <translation>Privater S&amp;chlüssel:</translation>
    </message>
    <message>
        <source>Use T&amp;LS</source>
        <translation>TLS ver&amp;wenden</translation>
    </message>
    <message>
        <source>Every connection to the archive and the worklist, and the archive&apos;s report, is encrypted and both ends show a certificate.</source>
        <translation>Jede Verbindung zum Archiv und zur Arbeitsliste sowie der Bericht des Archivs wird verschlüsselt, und beide Seiten weisen sich mit einem Zertifikat aus.</translation>
    </message>
    <message>
        <source>PEM file with the hospital&apos;s certificate authority</source>
        <translation>PEM-Datei mit der Zertifizierungsstelle des Krankenhauses</translation>
    </message>
    <message>
        <source>PEM file; empty: the archive asks for none</source>
        <translation>PEM-Datei; leer: das Archiv verlangt keines</translation>
    </message>
    <message>
        <source>PEM file readable by you only, without a passphrase</source>
        <translation>PEM-Datei, nur für Sie lesbar, ohne Passphrase</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durchsuche&amp;n...</translation>
    </message>
    <message>
        <source>Chooses the file for the certificate or key field last in use.</source>
        <translation>Wählt die Datei für das zuletzt benutzte Zertifikat- oder Schlüsselfeld.</translation>
    </message>
    <message>
        <source>PEM files (*.pem *.crt *.key)</source>
        <translation>PEM-Dateien (*.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Archive reached &amp;via:</source>
        <translation>&amp;Kommunikationsweg:</translation>
    </message>
    <message>
        <source>&amp;HTTPS address:</source>
        <translation>&amp;HTTPS-Adresse:</translation>
    </message>
    <message>
        <source>Lo&amp;gin:</source>
        <translation>Anmeldun&amp;g:</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password file:</source>
        <translation>&amp;Passwortdatei:</translation>
    </message>
    <message>
        <source>&amp;Token command:</source>
        <translation>&amp;Token-Befehl:</translation>
    </message>
    <message>
        <source>DICOM (associations)</source>
        <translation>DICOM (Assoziationen)</translation>
    </message>
    <message>
        <source>DICOMweb (HTTPS)</source>
        <translation>DICOMweb (HTTPS)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Basic: user name and password</source>
        <translation>Basic: Benutzername und Passwort</translation>
    </message>
    <message>
        <source>Bearer: token from a command</source>
        <translation>Bearer: Token von einem Befehl</translation>
    </message>
    <message>
        <source>https://pacs.example.org/dicom-web</source>
        <translation>https://pacs.example.org/dicom-web</translation>
    </message>
    <message>
        <source>file readable by you only, holding the password</source>
        <translation>Datei, nur für Sie lesbar, mit dem Passwort</translation>
    </message>
    <message>
        <source>program and arguments that print an access token</source>
        <translation>Programm mit Argumenten, das ein Zugriffstoken ausgibt</translation>
    </message>
    <message>
        <source>Run without a shell at the start of each delivery and once more when the archive refuses the token; what it prints is the token.</source>
        <translation>Wird ohne Shell zu Beginn jeder Zustellung ausgeführt und noch einmal, wenn das Archiv das Token ablehnt; was er ausgibt, ist das Token.</translation>
    </message>
    <message>
        <source>No service URL is given: there is nothing to test.</source>
        <translation>Es ist keine Dienst-URL angegeben: Es gibt nichts zu testen.</translation>
    </message>
</context>
<context>
    <name>ArchiveStatus</name>
    <message>
        <source>1 recording waiting for the archive</source>
        <translation>1 Aufzeichnung wartet auf das Archiv</translation>
    </message>
    <message>
        <source>%1 recordings waiting for the archive</source>
        <translation>%1 Aufzeichnungen warten auf das Archiv</translation>
    </message>
    <message>
        <source>Stored in the archive: %1, %2</source>
        <translation>Im Archiv gespeichert: %1, %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>A waveform is being read from the device. The dropped file %1 was not opened; drop it again once the waveform is shown.</source>
        <translation>Vom Gerät wird gerade eine Kurve gelesen. Die abgelegte Datei %1 wurde nicht geöffnet; legen Sie sie erneut ab, sobald die Kurve angezeigt wird.</translation>
    </message>
    <message>
        <source>%1: %2
The settings in this file cannot be used: TQ-5 Print starts with its default settings and will not write over the file.</source>
        <translation>%1: %2
Die Einstellungen in dieser Datei können nicht verwendet werden: TQ-5 Print startet mit den Standardeinstellungen und überschreibt die Datei nicht.</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be set to start at log-in:
%1</source>
        <translation>TQ-5 Print konnte nicht für den Start bei der Anmeldung eingerichtet werden:
%1</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be kept from starting at log-in:
%1</source>
        <translation>Der Start von TQ-5 Print bei der Anmeldung konnte nicht abgeschaltet werden:
%1</translation>
    </message>
    <message>
        <source>%1: %2.
The file was not opened as a recording; the waveform shown stays as it was.</source>
        <translation>%1: %2.
Die Datei wurde nicht als Aufnahme geöffnet; die angezeigte Kurve bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running. The file %1 was handed to it and opens in its window.</source>
        <translation>TQ-5 Print läuft bereits. Die Datei %1 wurde an das laufende Programm übergeben und öffnet sich in dessen Fenster.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running, but it did not answer: the file %1 was not opened. Drop it on its window.</source>
        <translation>TQ-5 Print läuft bereits, hat aber nicht geantwortet: Die Datei %1 wurde nicht geöffnet. Legen Sie sie auf seinem Fenster ab.</translation>
    </message>
    <message>
        <source>A waveform is being read from the device. The file %1, given to TQ-5 Print when it was started again, was not opened; open it again once the waveform is shown.</source>
        <translation>Vom Gerät wird gerade eine Kurve gelesen. Die Datei %1, die TQ-5 Print beim erneuten Start übergeben wurde, wurde nicht geöffnet; öffnen Sie sie erneut, sobald die Kurve angezeigt wird.</translation>
    </message>
    <message>
        <source>The recording received from the device could not be kept as a file:
%1
%2
It is still shown: save it before you clear it or close the window.</source>
        <translation>Die vom Gerät empfangene Aufzeichnung konnte nicht als Datei aufbewahrt werden:
%1
%2
Sie wird weiter angezeigt: Speichern Sie sie, bevor Sie sie löschen oder das Fenster schließen.</translation>
    </message>
    <message>
        <source>The settings were not saved:
%1
TQ-5 Print ends; the file is left as it was.</source>
        <translation>Die Einstellungen wurden nicht gespeichert:
%1
TQ-5 Print wird beendet; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1: %2
TQ-5 Print cannot tell whether it is already running. It starts anyway; start it only once.</source>
        <translation>%1: %2
TQ-5 Print kann nicht feststellen, ob es bereits läuft. Es startet trotzdem; starten Sie es nur einmal.</translation>
    </message>
</context>
<context>
    <name>PatientText</name>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>other</source>
        <translation>divers</translation>
    </message>
    <message>
        <source>Patient ID: %1</source>
        <translation>Patienten-ID: %1</translation>
    </message>
    <message>
        <source>Born: %1</source>
        <translation>Geboren: %1</translation>
    </message>
    <message>
        <source>Sex: %1</source>
        <translation>Geschlecht: %1</translation>
    </message>
    <message>
        <source>Accession number: %1</source>
        <translation>Auftragsnummer: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Untersuchung: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>Entered by hand: a new study</source>
        <translation>Von Hand eingegeben: eine neue Studie</translation>
    </message>
    <message>
        <source>The birth date is not a date of the form YYYY-MM-DD.</source>
        <translation>Das Geburtsdatum ist kein Datum der Form JJJJ-MM-TT (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>The birth date lies in the future.</source>
        <translation>Das Geburtsdatum liegt in der Zukunft.</translation>
    </message>
</context>
<context>
    <name>PrintNotices</name>
    <message>
        <source>%1: %2
The printed file was not written; a file that was there is left as it was.</source>
        <translation>%1: %2
Die Druckdatei wurde nicht geschrieben; eine dort vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The print system (%1) does not answer. Nothing was printed; try again once the printer is back.</source>
        <translation>Das Drucksystem (%1) antwortet nicht. Es wurde nichts gedruckt; versuchen Sie es erneut, sobald der Drucker wieder bereit ist.</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1, column %2: byte %3 is binary data, not the text of a recording</source>
        <translation>Zeile %1, Spalte %2: Byte %3 sind Binärdaten, nicht der Text einer Aufnahme</translation>
    </message>
    <message>
        <source>line 1 is not a picture row of 640 hexadecimal digits: this is not a recording</source>
        <translation>Zeile 1 ist keine Bildzeile aus 640 Hexadezimalziffern: dies ist keine Aufnahme</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a hexadecimal digit</source>
        <translation>Zeile %1, Spalte %2: %3 ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>line %1 holds %2 digits, not the 640 of a picture row</source>
        <translation>Zeile %1 enthält %2 Ziffern, nicht die 640 einer Bildzeile</translation>
    </message>
    <message>
        <source>line %1 is longer than the 640 digits of a picture row</source>
        <translation>Zeile %1 ist länger als die 640 Ziffern einer Bildzeile</translation>
    </message>
    <message>
        <source>line %1 is cut off after %2 digits: the file ends inside a picture row</source>
        <translation>Zeile %1 bricht nach %2 Ziffern ab: die Datei endet mitten in einer Bildzeile</translation>
    </message>
    <message>
        <source>the file ends at line %1, after %2 of the 240 picture rows and without the end mark “ZE”</source>
        <translation>die Datei endet in Zeile %1, nach %2 der 240 Bildzeilen und ohne die Endmarke „ZE“</translation>
    </message>
    <message>
        <source>line %1 is not the end mark “ZE” that follows the 240 picture rows</source>
        <translation>Zeile %1 ist nicht die Endmarke „ZE“, die auf die 240 Bildzeilen folgt</translation>
    </message>
    <message>
        <source>line %1: text follows the end mark “ZE”</source>
        <translation>Zeile %1: nach der Endmarke „ZE“ folgt noch Text</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send to the archive</source>
        <translation>An das Archiv senden</translation>
    </message>
    <message>
        <source>From the &amp;worklist</source>
        <translation>Aus der Arbeits&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Enter by hand</source>
        <translation>Von &amp;Hand eingeben</translation>
    </message>
    <message>
        <source>Searc&amp;h:</source>
        <translation>S&amp;uche:</translation>
    </message>
    <message>
        <source>name or patient ID; * and ? as wildcards</source>
        <translation>Name oder Patienten-ID; * und ? als Platzhalter</translation>
    </message>
    <message>
        <source>Fin&amp;d</source>
        <translation>Fin&amp;den</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Today&apos;s worklist</source>
        <translation>Heutige Arbeitsliste</translation>
    </message>
    <message>
        <source>Patient entered by hand</source>
        <translation>Von Hand eingegebener Patient</translation>
    </message>
    <message>
        <source>Scheduled &amp;patients:</source>
        <translation>Ge&amp;plante Patienten:</translation>
    </message>
    <message>
        <source>Scheduled patients</source>
        <translation>Geplante Patienten</translation>
    </message>
    <message>
        <source>&amp;Family name:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>&amp;Given name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <source>Patient &amp;ID:</source>
        <translation>Patienten-&amp;ID:</translation>
    </message>
    <message>
        <source>&amp;Birth date:</source>
        <translation>&amp;Geburtsdatum:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Ges&amp;chlecht:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Chosen patient</source>
        <translation>Gewählter Patient</translation>
    </message>
    <message>
        <source>&amp;Laterality:</source>
        <translation>Sei&amp;te:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Bemerkung:</translation>
    </message>
    <message>
        <source>Why the recording cannot be sent</source>
        <translation>Warum die Aufzeichnung nicht gesendet werden kann</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Asking the worklist...</source>
        <translation>Arbeitsliste wird abgefragt...</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>Die Arbeitsliste ist nicht erreichbar: %1
Geben Sie den Patienten von Hand ein oder versuchen Sie Aktualisieren.</translation>
    </message>
    <message>
        <source>No patient is on the worklist for this search.</source>
        <translation>Für diese Suche steht kein Patient auf der Arbeitsliste.</translation>
    </message>
    <message>
        <source>1 answer of the worklist could not be used and is left out.</source>
        <translation>1 Antwort der Arbeitsliste war unbrauchbar und wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 answers of the worklist could not be used and are left out.</source>
        <translation>%1 Antworten der Arbeitsliste waren unbrauchbar und werden ausgelassen.</translation>
    </message>
    <message>
        <source>No patient chosen yet.</source>
        <translation>Noch kein Patient gewählt.</translation>
    </message>
    <message>
        <source>Choose a patient from the worklist, or enter one by hand.</source>
        <translation>Wählen Sie einen Patienten aus der Arbeitsliste oder geben Sie einen von Hand ein.</translation>
    </message>
    <message>
        <source>From the &amp;archive</source>
        <translation>Aus de&amp;m Archiv</translation>
    </message>
    <message>
        <source>part of the name, or the patient ID</source>
        <translation>Teil des Namens oder die Patienten-ID</translation>
    </message>
    <message>
        <source>Last study</source>
        <translation>Letzte Untersuchung</translation>
    </message>
    <message>
        <source>The archive&apos;s patients</source>
        <translation>Patienten des Archivs</translation>
    </message>
    <message>
        <source>The archive&apos;s &amp;patients:</source>
        <translation>&amp;Patienten des Archivs:</translation>
    </message>
    <message>
        <source>Asking the archive...</source>
        <translation>Archiv wird gefragt...</translation>
    </message>
    <message>
        <source>The archive cannot be asked: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>Das Archiv kann nicht gefragt werden: %1
Geben Sie den Patienten von Hand ein oder versuchen Sie Aktualisieren.</translation>
    </message>
    <message>
        <source>The archive holds no patient for this search.</source>
        <translation>Das Archiv hat keinen Patienten zu dieser Suche.</translation>
    </message>
    <message>
        <source>More patients match than are listed; narrow the search.</source>
        <translation>Es passen mehr Patienten, als aufgeführt sind; grenzen Sie die Suche ein.</translation>
    </message>
    <message>
        <source>1 answer of the archive could not be used and is left out.</source>
        <translation>1 Antwort des Archivs war nicht verwendbar und wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 answers of the archive could not be used and are left out.</source>
        <translation>%1 Antworten des Archivs waren nicht verwendbar und werden ausgelassen.</translation>
    </message>
    <message>
        <source>Choose a patient from the archive&apos;s list, or enter one by hand.</source>
        <translation>Wählen Sie einen Patienten aus der Liste des Archivs oder geben Sie einen von Hand ein.</translation>
    </message>
</context>
<context>
    <name>SerialAccessNotice</name>
    <message>
        <source>TQ-5 Print is not allowed to open the serial port %1 (%2).
Ask the administrator to install the udev rule of TQ-5 Print, then plug the device in again; or ask to be added to the group &quot;dialout&quot;, then log in again.</source>
        <translation>TQ-5 Print darf die serielle Schnittstelle %1 (%2) nicht öffnen.
Bitten Sie den Administrator, die udev-Regel von TQ-5 Print zu installieren, und stecken Sie das Gerät danach neu ein; oder lassen Sie sich in die Gruppe „dialout“ aufnehmen und melden Sie sich danach neu an.</translation>
    </message>
</context>
<context>
    <name>TFrmInput</name>
    <message>
        <source>COMM</source>
        <translation>COMM</translation>
    </message>
    <message>
        <source>&amp;Select Comm Port</source>
        <translation>COM-Port &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>TQ-5 Print</source>
        <translation>TQ-5 Print</translation>
    </message>
    <message>
        <source> Waveform</source>
        <translation> Kurve</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>Start&amp;up</source>
        <translation>Au&amp;tostart</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Searc&amp;h</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Re&amp;verse B/W</source>
        <translation>S/W um&amp;kehren</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>No recording</source>
        <translation>Keine Aufzeichnung</translation>
    </message>
    <message>
        <source>A recording received at %1</source>
        <translation>Aufzeichnung empfangen um %1</translation>
    </message>
    <message>
        <source>A recording from a file</source>
        <translation>Aufzeichnung aus einer Datei</translation>
    </message>
    <message>
        <source>Close and exit</source>
        <translation>Schließen und beenden</translation>
    </message>
    <message>
        <source>Save and print</source>
        <translation>Speichern und drucken</translation>
    </message>
    <message>
        <source>Reading a recording from the device</source>
        <translation>Aufzeichnung wird vom Gerät gelesen</translation>
    </message>
    <message>
        <source>Showing the recording received at %1</source>
        <translation>Zeigt die um %1 empfangene Aufzeichnung</translation>
    </message>
    <message>
        <source>Showing a recording from a file</source>
        <translation>Zeigt eine Aufzeichnung aus einer Datei</translation>
    </message>
    <message>
        <source>Waiting for the device</source>
        <translation>Wartet auf das Gerät</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>Ar&amp;chiv...</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Se&amp;nden</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
<context>
    <name>TFrmResource</name>
    <message>
        <source>FrmResource</source>
        <translation>FrmResource</translation>
    </message>
    <message>
        <source>Message.
Printing waveform?
Selected Comm Port：
Could not find Comm Port.
Are you sure to exit?
Restart TQ-5 Print to activate new language.
This Doppler not supported.
Send version get command.
COM Port disconnected.
TQ-5 Print
Printing error.
TQ5 Print already started.
Overwrite?
Name:
Date:
Notes:</source>
        <translation>Meldung.
Kurve drucken?
Gewählter COM-Port：
Kein COM-Port gefunden.
Programm wirklich beenden?
Starten Sie TQ-5 Print neu, um die neue Sprache zu aktivieren.
Dieses Dopplergerät wird nicht unterstützt.
Befehl zur Versionsabfrage senden.
COM-Port getrennt.
TQ-5 Print
Druckfehler.
TQ5 Print läuft bereits.
Datei überschreiben?
Name:
Datum:
Bemerkungen:</translation>
    </message>
</context>
<context>
    <name>TFrmWait</name>
    <message>
        <source>%1 of %2 rows, %3 s left</source>
        <translation>%1 von %2 Zeilen, noch %3 s</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Reading waveform...</source>
        <translation>Kurve wird gelesen...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
