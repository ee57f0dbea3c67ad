<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Archive</name>
    <message>
        <source>No archive is set up.</source>
        <translation>Nessun archivio configurato.</translation>
    </message>
    <message>
        <source>There is no private folder for the outbox.</source>
        <translation>Non c’è una cartella privata per la posta in uscita.</translation>
    </message>
    <message>
        <source>The recording cannot be put into the outbox: %1</source>
        <translation>La registrazione non può essere messa nella posta in uscita: %1</translation>
    </message>
    <message>
        <source>holds a space or a control character</source>
        <translation>contiene uno spazio o un carattere di controllo</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is longer than 16 characters</source>
        <translation>supera i 16 caratteri</translation>
    </message>
    <message>
        <source>holds a backslash</source>
        <translation>contiene una barra rovesciata</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>holds a character other than plain letters, digits and signs</source>
        <translation>contiene un carattere diverso da lettere semplici, cifre e segni</translation>
    </message>
    <message>
        <source>is not a port number from 1 to 65535</source>
        <translation>non è un numero di porta da 1 a 65535</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>non è né 0 né 1</translation>
    </message>
    <message>
        <source>is needed for TLS</source>
        <translation>è necessario per TLS</translation>
    </message>
    <message>
        <source>is needed with the other of Certificate and PrivateKey</source>
        <translation>è necessario insieme all’altro tra Certificate e PrivateKey</translation>
    </message>
    <message>
        <source>The archive&apos;s setup cannot be used: %1</source>
        <translation>La configurazione dell’archivio non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>This station cannot hear the archive&apos;s commitment reports on port %1: %2</source>
        <translation>Questa stazione non può ricevere i rapporti di impegno dell’archivio sulla porta %1: %2</translation>
    </message>
    <message>
        <source>The archive refused the recording: %1</source>
        <translation>L’archivio ha rifiutato la registrazione: %1</translation>
    </message>
    <message>
        <source>The archive cannot be reached (%1); the recordings wait in the outbox.</source>
        <translation>L’archivio non è raggiungibile (%1); le registrazioni attendono nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive did not take a recording (%1); it waits in the outbox.</source>
        <translation>L’archivio non ha accettato una registrazione (%1); attende nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive stored the recording but did not take the commitment request (%1); it waits in the outbox.</source>
        <translation>L’archivio ha memorizzato la registrazione ma non ha accettato la richiesta di impegno (%1); attende nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive did not commit to keeping the recording of %1 (reason %2); it stays in the outbox.</source>
        <translation>L’archivio non si è impegnato a conservare la registrazione di %1 (motivo %2); resta nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive has not confirmed keeping a recording in time; it stays in the outbox and is sent again.</source>
        <translation>L’archivio non ha confermato in tempo la conservazione di una registrazione; resta nella posta in uscita e viene inviata di nuovo.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Lista di lavoro</translation>
    </message>
    <message>
        <source>Commitment</source>
        <translation>Impegno di archiviazione</translation>
    </message>
    <message>
        <source>The peer accepts none of the services this station needs (%1).</source>
        <translation>Il corrispondente non accetta nessuno dei servizi di cui questa stazione ha bisogno (%1).</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>raggiunto</translation>
    </message>
    <message>
        <source>it does not know this station&apos;s AE title</source>
        <translation>non conosce il titolo AE di questa stazione</translation>
    </message>
    <message>
        <source>its AE title is not the one set up here</source>
        <translation>il suo titolo AE non è quello configurato qui</translation>
    </message>
    <message>
        <source>it does not speak DICOM&apos;s application context</source>
        <translation>non parla il contesto applicativo DICOM</translation>
    </message>
    <message>
        <source>it does not support the protocol version</source>
        <translation>non supporta la versione del protocollo</translation>
    </message>
    <message>
        <source>it is busy</source>
        <translation>è occupato</translation>
    </message>
    <message>
        <source>it has too many connections</source>
        <translation>ha troppe connessioni</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>non ha dato alcun motivo</translation>
    </message>
    <message>
        <source>its network layer gave no reason</source>
        <translation>il suo livello di rete non ha dato alcun motivo</translation>
    </message>
    <message>
        <source>refused the connection for good: %1</source>
        <translation>connessione rifiutata definitivamente: %1</translation>
    </message>
    <message>
        <source>refused the connection for now: %1</source>
        <translation>connessione rifiutata per ora: %1</translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation>nessuna risposta entro il tempo limite</translation>
    </message>
    <message>
        <source>nothing answers at %1 on that port</source>
        <translation>nulla risponde a %1 su quella porta</translation>
    </message>
    <message>
        <source>the connection failed: %1</source>
        <translation>la connessione non è riuscita: %1</translation>
    </message>
    <message>
        <source>is %1 bytes long; at most %2 fit</source>
        <translation>è lungo %1 byte; ne entrano al massimo %2</translation>
    </message>
    <message>
        <source>may hold only capital letters A-Z, digits, spaces and underscores</source>
        <translation>può contenere solo lettere maiuscole A-Z, cifre, spazi e trattini bassi</translation>
    </message>
    <message>
        <source>may hold only digits and dots</source>
        <translation>può contenere solo cifre e punti</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which separates the parts of a name in DICOM</source>
        <translation>contiene «%1», che in DICOM separa le parti di un nome</translation>
    </message>
    <message>
        <source>The recording holds %1 picture bytes instead of %2.</source>
        <translation>La registrazione contiene %1 byte di immagine invece di %2.</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>family and given name together are %1 bytes long; at most %2 fit</source>
        <translation>cognome e nome insieme sono lunghi %1 byte; ne entrano al massimo %2</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID paziente</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>is none of M, F and O</source>
        <translation>non è né M, né F, né O</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <source>Study Instance UID</source>
        <translation>Study Instance UID</translation>
    </message>
    <message>
        <source>Requested procedure ID</source>
        <translation>ID della procedura richiesta</translation>
    </message>
    <message>
        <source>Requested procedure</source>
        <translation>Procedura richiesta</translation>
    </message>
    <message>
        <source>Scheduled step ID</source>
        <translation>ID del passo pianificato</translation>
    </message>
    <message>
        <source>Scheduled step</source>
        <translation>Passo pianificato</translation>
    </message>
    <message>
        <source>answered the echo with status 0x%1</source>
        <translation>ha risposto all’eco con lo stato 0x%1</translation>
    </message>
    <message>
        <source>A recording in the outbox cannot be read (%1); it stays there.</source>
        <translation>Una registrazione nella posta in uscita non è leggibile (%1); resta lì.</translation>
    </message>
    <message>
        <source>the archive answered status 0x%1</source>
        <translation>l’archivio ha risposto con lo stato 0x%1</translation>
    </message>
    <message>
        <source>the archive does not offer storage commitment</source>
        <translation>l’archivio non offre l’impegno di archiviazione</translation>
    </message>
    <message>
        <source>the commitment request could not be made</source>
        <translation>non è stato possibile creare la richiesta di impegno</translation>
    </message>
    <message>
        <source>the archive refused the commitment request (status 0x%1)</source>
        <translation>l’archivio ha rifiutato la richiesta di impegno (stato 0x%1)</translation>
    </message>
    <message>
        <source>The worklist did not answer: %1</source>
        <translation>La lista di lavoro non ha risposto: %1</translation>
    </message>
    <message>
        <source>The worklist refused the query (status 0x%1).</source>
        <translation>La lista di lavoro ha rifiutato la richiesta (stato 0x%1).</translation>
    </message>
    <message>
        <source>The search must not hold a backslash.</source>
        <translation>La ricerca non deve contenere una barra rovesciata.</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1</source>
        <translation>La lista di lavoro non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>the peer closed the connection without answering (does its port expect TLS?)</source>
        <translation>il corrispondente ha chiuso la connessione senza rispondere (la sua porta si aspetta TLS?)</translation>
    </message>
    <message>
        <source>TLS needs the file of trusted certificates (TrustedCertificates).</source>
        <translation>TLS ha bisogno del file dei certificati attendibili (TrustedCertificates).</translation>
    </message>
    <message>
        <source>To hear the archive&apos;s reports over TLS, this station needs its own certificate and key.</source>
        <translation>Per ricevere i rapporti dell’archivio via TLS, questa stazione ha bisogno di un proprio certificato e chiave.</translation>
    </message>
    <message>
        <source>TLS cannot be set up on this computer.</source>
        <translation>TLS non può essere configurato su questo computer.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has expired</source>
        <translation>il certificato dell’archivio è scaduto</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not valid yet</source>
        <translation>il certificato dell’archivio non è ancora valido</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate does not chain to the trusted certificates</source>
        <translation>il certificato dell’archivio non risale ai certificati attendibili</translation>
    </message>
    <message>
        <source>the archive does not trust this station&apos;s certificate</source>
        <translation>l’archivio non si fida del certificato di questa stazione</translation>
    </message>
    <message>
        <source>the archive asks for this station&apos;s certificate (Certificate, PrivateKey)</source>
        <translation>l’archivio chiede il certificato di questa stazione (Certificate, PrivateKey)</translation>
    </message>
    <message>
        <source>the archive finds this station&apos;s certificate expired</source>
        <translation>per l’archivio il certificato di questa stazione è scaduto</translation>
    </message>
    <message>
        <source>the archive ended the TLS connection: %1</source>
        <translation>l’archivio ha chiuso la connessione TLS: %1</translation>
    </message>
    <message>
        <source>the archive does not speak TLS on this port</source>
        <translation>l’archivio non parla TLS su questa porta</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>l’handshake TLS non è riuscito: %1</translation>
    </message>
    <message>
        <source>The private key file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Il file della chiave privata %1 è leggibile da altri utenti; solo lei deve poterlo leggere (chmod 600).</translation>
    </message>
    <message>
        <source>The private key file %1 cannot be used: %2</source>
        <translation>Il file della chiave privata %1 non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read.</source>
        <translation>I certificati attendibili in %1 non sono leggibili.</translation>
    </message>
    <message>
        <source>The private key in %1 cannot be read (a key protected by a passphrase cannot be used).</source>
        <translation>La chiave privata in %1 non è leggibile (una chiave protetta da passphrase non è utilizzabile).</translation>
    </message>
    <message>
        <source>The certificate in %1 cannot be read.</source>
        <translation>Il certificato in %1 non è leggibile.</translation>
    </message>
    <message>
        <source>The private key in %1 does not belong to the certificate in %2.</source>
        <translation>La chiave privata in %1 non appartiene al certificato in %2.</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>non è nessuno di %1</translation>
    </message>
    <message>
        <source>holds a colon</source>
        <translation>contiene i due punti</translation>
    </message>
    <message>
        <source>names no program</source>
        <translation>non indica alcun programma</translation>
    </message>
    <message>
        <source>is not an https:// address</source>
        <translation>non è un indirizzo https://</translation>
    </message>
    <message>
        <source>holds a user name or password; give them as Authorization</source>
        <translation>contiene un nome utente o una password; indicarli in Authorization</translation>
    </message>
    <message>
        <source>holds a query or fragment</source>
        <translation>contiene una query o un frammento</translation>
    </message>
    <message>
        <source>uses plain http:// to another computer; only https:// keeps the recordings private</source>
        <translation>usa http:// in chiaro verso un altro computer; solo https:// mantiene riservate le registrazioni</translation>
    </message>
    <message>
        <source>is needed for %1 login</source>
        <translation>è necessario per l&apos;autenticazione %1</translation>
    </message>
    <message>
        <source>No worklist is set up.</source>
        <translation>Nessuna lista di lavoro è configurata.</translation>
    </message>
    <message>
        <source>No login for the archive could be made (%1); the recordings wait in the outbox.</source>
        <translation>Non è stato possibile ottenere l&apos;autenticazione per l&apos;archivio (%1); le registrazioni attendono nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive&apos;s login cannot be made: %1</source>
        <translation>L&apos;autenticazione per l&apos;archivio non è possibile: %1</translation>
    </message>
    <message>
        <source>The archive kept the recording of %1 with a %2.</source>
        <translation>L&apos;archivio ha conservato la registrazione di %1 con %2.</translation>
    </message>
    <message>
        <source>The archive did not store the recording of %1 (%2); it stays in the outbox.</source>
        <translation>L&apos;archivio non ha salvato la registrazione di %1 (%2); resta nella posta in uscita.</translation>
    </message>
    <message>
        <source>The archive did not confirm the recording of %1 (%2); it stays in the outbox and is sent again.</source>
        <translation>L&apos;archivio non ha confermato la registrazione di %1 (%2); resta nella posta in uscita e viene inviata di nuovo.</translation>
    </message>
    <message>
        <source>The archive refused this station&apos;s login (%1). Nothing more is sent until the setup changes or you retry.</source>
        <translation>L&apos;archivio ha rifiutato l&apos;autenticazione di questa stazione (%1). Non viene inviato altro finché la configurazione non cambia o finché non si riprova.</translation>
    </message>
    <message>
        <source>No archive over DICOMweb is set up.</source>
        <translation>Nessun archivio DICOMweb è configurato.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is made out for another host name than %1</source>
        <translation>il certificato dell&apos;archivio è rilasciato per un nome host diverso da %1</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not trusted (%1)</source>
        <translation>il certificato dell&apos;archivio non è attendibile (%1)</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read: %2</source>
        <translation>I certificati attendibili in %1 non sono leggibili: %2</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the TLS handshake failed; the archive may ask for this station&apos;s certificate (Certificate, PrivateKey): %1</source>
        <translation>la negoziazione TLS non è riuscita; l&apos;archivio forse chiede il certificato di questa stazione (Certificate, PrivateKey): %1</translation>
    </message>
    <message>
        <source>%1 refused the connection</source>
        <translation>%1 ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>the host %1 was not found</source>
        <translation>l&apos;host %1 non è stato trovato</translation>
    </message>
    <message>
        <source>%1 closed the connection</source>
        <translation>%1 ha chiuso la connessione</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Il file della password %1 è leggibile da altri utenti; solo lei deve poterlo leggere (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 cannot be used: %2</source>
        <translation>Il file della password %1 non è utilizzabile: %2</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2</source>
        <translation>Il file della password %1 non è leggibile: %2</translation>
    </message>
    <message>
        <source>The password file %1 does not hold one line.</source>
        <translation>Il file della password %1 non contiene una sola riga.</translation>
    </message>
    <message>
        <source>The token command %1 cannot be started: %2</source>
        <translation>Il comando del token %1 non può essere avviato: %2</translation>
    </message>
    <message>
        <source>The token command %1 did not end within %2 seconds.</source>
        <translation>Il comando del token %1 non è terminato entro %2 secondi.</translation>
    </message>
    <message>
        <source>The token command %1 printed more than a token.</source>
        <translation>Il comando del token %1 ha stampato più di un token.</translation>
    </message>
    <message>
        <source>The token command %1 failed (exit status %2).</source>
        <translation>Il comando del token %1 non è riuscito (stato di uscita %2).</translation>
    </message>
    <message>
        <source>The token command %1 printed no token on one line.</source>
        <translation>Il comando del token %1 non ha stampato un token su una riga.</translation>
    </message>
    <message>
        <source>the archive refused the login (%1)</source>
        <translation>l&apos;archivio ha rifiutato l&apos;autenticazione (%1)</translation>
    </message>
    <message>
        <source>no DICOMweb service at this address: %1</source>
        <translation>nessun servizio DICOMweb a questo indirizzo: %1</translation>
    </message>
    <message>
        <source>the request was too large for the archive: %1</source>
        <translation>la richiesta era troppo grande per l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>the archive does not take DICOM files: %1</source>
        <translation>l&apos;archivio non accetta file DICOM: %1</translation>
    </message>
    <message>
        <source>the archive points elsewhere (%1); set its address as the URL</source>
        <translation>l&apos;archivio rimanda altrove (%1); indicare quell&apos;indirizzo come URL</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) names no stored recording</source>
        <translation>la risposta dell&apos;archivio (%1) non nomina alcuna registrazione salvata</translation>
    </message>
    <message>
        <source>failure reason %1</source>
        <translation>motivo dell&apos;errore %1</translation>
    </message>
    <message>
        <source>warning %1</source>
        <translation>avviso %1</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) does not name it</source>
        <translation>la risposta dell&apos;archivio (%1) non la nomina</translation>
    </message>
    <message>
        <source>the answer is not DICOMweb&apos;s (%1): no DICOMweb service at this address</source>
        <translation>la risposta non è DICOMweb (%1): nessun servizio DICOMweb a questo indirizzo</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>risorse esaurite</translation>
    </message>
    <message>
        <source>the data set does not match the SOP class</source>
        <translation>il set di dati non corrisponde alla classe SOP</translation>
    </message>
    <message>
        <source>the archive cannot understand it</source>
        <translation>l&apos;archivio non può interpretarlo</translation>
    </message>
    <message>
        <source>the transfer syntax is not supported</source>
        <translation>la sintassi di trasferimento non è supportata</translation>
    </message>
    <message>
        <source>processing failure</source>
        <translation>errore di elaborazione</translation>
    </message>
    <message>
        <source>the SOP class is not supported</source>
        <translation>la classe SOP non è supportata</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>non autorizzato</translation>
    </message>
    <message>
        <source>some values were changed</source>
        <translation>alcuni valori sono stati modificati</translation>
    </message>
    <message>
        <source>some elements were discarded</source>
        <translation>alcuni elementi sono stati scartati</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has been revoked</source>
        <translation>il certificato dell&apos;archivio è stato revocato</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>il programma sta terminando</translation>
    </message>
    <message>
        <source>the archive answered with more than a DICOMweb service says</source>
        <translation>l&apos;archivio ha risposto con più di quanto dica un servizio DICOMweb</translation>
    </message>
    <message>
        <source>the TLS handshake failed: the archive may not trust this station&apos;s certificate</source>
        <translation>la negoziazione TLS non è riuscita: l&apos;archivio forse non si fida del certificato di questa stazione</translation>
    </message>
    <message>
        <source>it is too large to hold a password</source>
        <translation>è troppo grande per contenere una password</translation>
    </message>
    <message>
        <source>The token command names no program.</source>
        <translation>Il comando del token non indica alcun programma.</translation>
    </message>
    <message>
        <source>The token command was stopped: the program is ending.</source>
        <translation>Il comando del token è stato fermato: il programma sta terminando.</translation>
    </message>
    <message>
        <source>the archive&apos;s answer is not a DICOMweb search answer</source>
        <translation>la risposta dell&apos;archivio non è una risposta di ricerca DICOMweb</translation>
    </message>
    <message>
        <source>reached; the DICOMweb service answered</source>
        <translation>raggiunto; il servizio DICOMweb ha risposto</translation>
    </message>
</context>
<context>
    <name>ArchiveModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 non è stato trovato in %2</translation>
    </message>
    <message>
        <source>The archive&apos;s part of TQ-5 Print could not be loaded, so nothing can be sent to the archive; reinstalling the program mends this.
%1</source>
        <translation>Non è stato possibile caricare la parte archivio di TQ-5 Print, quindi non si può inviare nulla all&apos;archivio; reinstallare il programma risolve il problema.
%1</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>%1, section [Archive]:
%2
These values cannot be used; mend them with Settings, Archive...</source>
        <translation>%1, sezione [Archive]:
%2
Questi valori non possono essere usati; correggerli in Impostazioni, Archivio...</translation>
    </message>
    <message>
        <source>The archive&apos;s setup could not be saved:
%1</source>
        <translation>Non è stato possibile salvare la configurazione dell&apos;archivio:
%1</translation>
    </message>
    <message>
        <source>The recording was not sent to the archive:
%1</source>
        <translation>La registrazione non è stata trasmessa all&apos;archivio:
%1</translation>
    </message>
    <message>
        <source>%1
The recording waits in the outbox until the archive&apos;s setup is mended (Settings, Archive...).</source>
        <translation>%1
La registrazione attende nella posta in uscita finché la configurazione dell&apos;archivio non è corretta (Impostazioni, Archivio...).</translation>
    </message>
</context>
<context>
    <name>ArchiveSetupDialog</name>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>&amp;Station AE title:</source>
        <translation>Titolo AE della &amp;stazione:</translation>
    </message>
    <message>
        <source>Archive &amp;host:</source>
        <translation>&amp;Host dell&apos;archivio:</translation>
    </message>
    <message>
        <source>Archive &amp;port:</source>
        <translation>&amp;Porta dell&apos;archivio:</translation>
    </message>
    <message>
        <source>Archive AE &amp;title:</source>
        <translation>&amp;Titolo AE dell&apos;archivio:</translation>
    </message>
    <message>
        <source>&amp;Worklist host:</source>
        <translation>Host della &amp;lista di lavoro:</translation>
    </message>
    <message>
        <source>Worklist po&amp;rt:</source>
        <translation>Porta della lista di lavo&amp;ro:</translation>
    </message>
    <message>
        <source>Worklist AE t&amp;itle:</source>
        <translation>T&amp;itolo AE della lista di lavoro:</translation>
    </message>
    <message>
        <source>Commitme&amp;nt report port:</source>
        <translation>Porta del rapporto di impe&amp;gno:</translation>
    </message>
    <message>
        <source>Mo&amp;dality:</source>
        <translation>Mo&amp;dalità:</translation>
    </message>
    <message>
        <source>Instit&amp;ution:</source>
        <translation>Istit&amp;uto:</translation>
    </message>
    <message>
        <source>empty: the archive&apos;s</source>
        <translation>vuoto: quello dell&apos;archivio</translation>
    </message>
    <message>
        <source>empty: no archive</source>
        <translation>vuoto: nessun archivio</translation>
    </message>
    <message>
        <source>Storage co&amp;mmitment</source>
        <translation>Impegno di archiviazio&amp;ne</translation>
    </message>
    <message>
        <source>A recording leaves the outbox only once the archive reports that it keeps it.</source>
        <translation>Una registrazione lascia la posta in uscita solo quando l&apos;archivio comunica di conservarla.</translation>
    </message>
    <message>
        <source>Values that cannot be kept</source>
        <translation>Valori che non possono essere salvati</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Risultato della prova</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>Pro&amp;va</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>No archive host is given: there is nothing to test.</source>
        <translation>Non è indicato alcun host dell&apos;archivio: non c&apos;è nulla da provare.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Prova in corso...</translation>
    </message>
    <message>
        <source>Trusted certi&amp;ficates:</source>
        <translation>&amp;Certificati attendibili:</translation>
    </message>
    <message>
        <source>Station certific&amp;ate:</source>
        <translation>Certificato della sta&amp;zione:</translation>
    </message>
    <message>
        <source>Private &amp;key:</source>
        <translation>Chiav&amp;e privata:</translation>
    </message>
    <message>
        <source>Use T&amp;LS</source>
        <translation>A&amp;bilita TLS</translation>
    </message>
    <message>
        <source>Every connection to the archive and the worklist, and the archive&apos;s report, is encrypted and both ends show a certificate.</source>
        <translation>Ogni connessione all&apos;archivio e alla lista di lavoro, e il rapporto dell&apos;archivio, è cifrata ed entrambe le parti presentano un certificato.</translation>
    </message>
    <message>
        <source>PEM file with the hospital&apos;s certificate authority</source>
        <translation>File PEM con l&apos;autorità di certificazione dell&apos;ospedale</translation>
    </message>
    <message>
        <source>PEM file; empty: the archive asks for none</source>
        <translation>File PEM; vuoto: l&apos;archivio non ne chiede</translation>
    </message>
    <message>
        <source>PEM file readable by you only, without a passphrase</source>
        <translation>File PEM leggibile solo da lei, senza passphrase</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>Chooses the file for the certificate or key field last in use.</source>
        <translation>Sceglie il file per l&apos;ultimo campo di certificato o chiave usato.</translation>
    </message>
    <message>
        <source>PEM files (*.pem *.crt *.key)</source>
        <translation>File PEM (*.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Archive reached &amp;via:</source>
        <translation>Archivio raggiunto &amp;mediante:</translation>
    </message>
    <message>
        <source>&amp;HTTPS address:</source>
        <translation>Indirizzo &amp;HTTPS:</translation>
    </message>
    <message>
        <source>Lo&amp;gin:</source>
        <translation>Autenticazio&amp;ne:</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>Nome u&amp;tente:</translation>
    </message>
    <message>
        <source>&amp;Password file:</source>
        <translation>File della &amp;password:</translation>
    </message>
    <message>
        <source>&amp;Token command:</source>
        <translation>Comando del to&amp;ken:</translation>
    </message>
    <message>
        <source>DICOM (associations)</source>
        <translation>DICOM (associazioni)</translation>
    </message>
    <message>
        <source>DICOMweb (HTTPS)</source>
        <translation>DICOMweb (HTTPS)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Basic: user name and password</source>
        <translation>Basic: nome utente e password</translation>
    </message>
    <message>
        <source>Bearer: token from a command</source>
        <translation>Bearer: token da un comando</translation>
    </message>
    <message>
        <source>https://pacs.example.org/dicom-web</source>
        <translation>https://pacs.example.org/dicom-web</translation>
    </message>
    <message>
        <source>file readable by you only, holding the password</source>
        <translation>file leggibile solo da lei, con la password</translation>
    </message>
    <message>
        <source>program and arguments that print an access token</source>
        <translation>programma e argomenti che stampano un token di accesso</translation>
    </message>
    <message>
        <source>Run without a shell at the start of each delivery and once more when the archive refuses the token; what it prints is the token.</source>
        <translation>Eseguito senza shell all&apos;inizio di ogni invio e ancora una volta quando l&apos;archivio rifiuta il token; ciò che stampa è il token.</translation>
    </message>
    <message>
        <source>No service URL is given: there is nothing to test.</source>
        <translation>Nessun URL del servizio indicato: non c&apos;è nulla da provare.</translation>
    </message>
</context>
<context>
    <name>ArchiveStatus</name>
    <message>
        <source>1 recording waiting for the archive</source>
        <translation>1 registrazione in attesa dell&apos;archivio</translation>
    </message>
    <message>
        <source>%1 recordings waiting for the archive</source>
        <translation>%1 registrazioni in attesa dell&apos;archivio</translation>
    </message>
    <message>
        <source>Stored in the archive: %1, %2</source>
        <translation>Salvato nell&apos;archivio: %1, %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>A waveform is being read from the device. The dropped file %1 was not opened; drop it again once the waveform is shown.</source>
        <translation>È in corso la lettura di una forma d&apos;onda dal dispositivo. Il file trascinato %1 non è stato aperto; trascinarlo di nuovo quando la forma d&apos;onda viene mostrata.</translation>
    </message>
    <message>
        <source>%1: %2
The settings in this file cannot be used: TQ-5 Print starts with its default settings and will not write over the file.</source>
        <translation>%1: %2
Le impostazioni di questo file non possono essere usate: TQ-5 Print si avvia con le impostazioni predefinite e non sovrascriverà il file.</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be set to start at log-in:
%1</source>
        <translation>Non è stato possibile impostare TQ-5 Print per l&apos;avvio all&apos;accesso:
%1</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be kept from starting at log-in:
%1</source>
        <translation>Non è stato possibile disattivare l&apos;avvio di TQ-5 Print all&apos;accesso:
%1</translation>
    </message>
    <message>
        <source>%1: %2.
The file was not opened as a recording; the waveform shown stays as it was.</source>
        <translation>%1: %2.
Il file non è stato aperto come registrazione; la forma d&apos;onda mostrata resta com&apos;era.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running. The file %1 was handed to it and opens in its window.</source>
        <translation>TQ-5 Print è già in esecuzione. Il file %1 gli è stato passato e si apre nella sua finestra.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running, but it did not answer: the file %1 was not opened. Drop it on its window.</source>
        <translation>TQ-5 Print è già in esecuzione, ma non ha risposto: il file %1 non è stato aperto. Trascinarlo sulla sua finestra.</translation>
    </message>
    <message>
        <source>A waveform is being read from the device. The file %1, given to TQ-5 Print when it was started again, was not opened; open it again once the waveform is shown.</source>
        <translation>È in corso la lettura di una forma d&apos;onda dal dispositivo. Il file %1, passato a TQ-5 Print avviandolo di nuovo, non è stato aperto; aprirlo di nuovo quando la forma d&apos;onda viene mostrata.</translation>
    </message>
    <message>
        <source>The recording received from the device could not be kept as a file:
%1
%2
It is still shown: save it before you clear it or close the window.</source>
        <translation>La registrazione ricevuta dal dispositivo non è stata conservata come file:
%1
%2
È ancora visualizzata: salvarla prima di cancellarla o di chiudere la finestra.</translation>
    </message>
    <message>
        <source>The settings were not saved:
%1
TQ-5 Print ends; the file is left as it was.</source>
        <translation>Le impostazioni non sono state salvate:
%1
TQ-5 Print si chiude; il file resta com&apos;era.</translation>
    </message>
    <message>
        <source>%1: %2
TQ-5 Print cannot tell whether it is already running. It starts anyway; start it only once.</source>
        <translation>%1: %2
TQ-5 Print non può sapere se è già in esecuzione. Si avvia comunque; avviarlo una sola volta.</translation>
    </message>
</context>
<context>
    <name>PatientText</name>
    <message>
        <source>male</source>
        <translation>maschile</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femminile</translation>
    </message>
    <message>
        <source>other</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>Patient ID: %1</source>
        <translation>ID paziente: %1</translation>
    </message>
    <message>
        <source>Born: %1</source>
        <translation>Nato/a il: %1</translation>
    </message>
    <message>
        <source>Sex: %1</source>
        <translation>Sesso: %1</translation>
    </message>
    <message>
        <source>Accession number: %1</source>
        <translation>Numero di accesso: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Procedura: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Programmato: %1</translation>
    </message>
    <message>
        <source>Entered by hand: a new study</source>
        <translation>Inserito a mano: un nuovo studio</translation>
    </message>
    <message>
        <source>The birth date is not a date of the form YYYY-MM-DD.</source>
        <translation>La data di nascita non è una data nel formato AAAA-MM-GG (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>The birth date lies in the future.</source>
        <translation>La data di nascita è nel futuro.</translation>
    </message>
</context>
<context>
    <name>PrintNotices</name>
    <message>
        <source>%1: %2
The printed file was not written; a file that was there is left as it was.</source>
        <translation>%1: %2
Il file di stampa non è stato scritto; un file già presente resta com&apos;era.</translation>
    </message>
    <message>
        <source>The print system (%1) does not answer. Nothing was printed; try again once the printer is back.</source>
        <translation>Il sistema di stampa (%1) non risponde. Non è stato stampato nulla; riprovare quando la stampante sarà di nuovo disponibile.</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>line %1, column %2: byte %3 is binary data, not the text of a recording</source>
        <translation>riga %1, colonna %2: il byte %3 è un dato binario, non il testo di una registrazione</translation>
    </message>
    <message>
        <source>line 1 is not a picture row of 640 hexadecimal digits: this is not a recording</source>
        <translation>la riga 1 non è una riga dell&apos;immagine di 640 cifre esadecimali: questa non è una registrazione</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a hexadecimal digit</source>
        <translation>riga %1, colonna %2: %3 non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>line %1 holds %2 digits, not the 640 of a picture row</source>
        <translation>la riga %1 contiene %2 cifre, non le 640 di una riga dell&apos;immagine</translation>
    </message>
    <message>
        <source>line %1 is longer than the 640 digits of a picture row</source>
        <translation>la riga %1 è più lunga delle 640 cifre di una riga dell&apos;immagine</translation>
    </message>
    <message>
        <source>line %1 is cut off after %2 digits: the file ends inside a picture row</source>
        <translation>la riga %1 si interrompe dopo %2 cifre: il file finisce all&apos;interno di una riga dell&apos;immagine</translation>
    </message>
    <message>
        <source>the file ends at line %1, after %2 of the 240 picture rows and without the end mark “ZE”</source>
        <translation>il file finisce alla riga %1, dopo %2 delle 240 righe dell&apos;immagine e senza il segno di fine «ZE»</translation>
    </message>
    <message>
        <source>line %1 is not the end mark “ZE” that follows the 240 picture rows</source>
        <translation>la riga %1 non è il segno di fine «ZE» che segue le 240 righe dell&apos;immagine</translation>
    </message>
    <message>
        <source>line %1: text follows the end mark “ZE”</source>
        <translation>riga %1: del testo segue il segno di fine «ZE»</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send to the archive</source>
        <translation>Trasmetti all&apos;archivio</translation>
    </message>
    <message>
        <source>From the &amp;worklist</source>
        <translation>Dalla lista di la&amp;voro</translation>
    </message>
    <message>
        <source>&amp;Enter by hand</source>
        <translation>Inse&amp;rire a mano</translation>
    </message>
    <message>
        <source>Searc&amp;h:</source>
        <translation>Ri&amp;cerca:</translation>
    </message>
    <message>
        <source>name or patient ID; * and ? as wildcards</source>
        <translation>nome o ID paziente; * e ? come caratteri jolly</translation>
    </message>
    <message>
        <source>Fin&amp;d</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID paziente</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Today&apos;s worklist</source>
        <translation>Lista di lavoro di oggi</translation>
    </message>
    <message>
        <source>Patient entered by hand</source>
        <translation>Paziente inserito a mano</translation>
    </message>
    <message>
        <source>Scheduled &amp;patients:</source>
        <translation>Pazienti &amp;programmati:</translation>
    </message>
    <message>
        <source>Scheduled patients</source>
        <translation>Pazienti programmati</translation>
    </message>
    <message>
        <source>&amp;Family name:</source>
        <translation>Cog&amp;nome:</translation>
    </message>
    <message>
        <source>&amp;Given name:</source>
        <translation>Nom&amp;e:</translation>
    </message>
    <message>
        <source>Patient &amp;ID:</source>
        <translation>&amp;ID paziente:</translation>
    </message>
    <message>
        <source>&amp;Birth date:</source>
        <translation>Data di n&amp;ascita:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Se&amp;sso:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Chosen patient</source>
        <translation>Paziente scelto</translation>
    </message>
    <message>
        <source>&amp;Laterality:</source>
        <translation>&amp;Lateralità:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>both</source>
        <translation>entrambe</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>Why the recording cannot be sent</source>
        <translation>Perché la registrazione non può essere trasmessa</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Tras&amp;metti</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Asking the worklist...</source>
        <translation>Interrogazione della lista di lavoro...</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>La lista di lavoro non è raggiungibile: %1
Inserire il paziente a mano o provare Aggiorna.</translation>
    </message>
    <message>
        <source>No patient is on the worklist for this search.</source>
        <translation>Nessun paziente della lista di lavoro corrisponde a questa ricerca.</translation>
    </message>
    <message>
        <source>1 answer of the worklist could not be used and is left out.</source>
        <translation>1 risposta della lista di lavoro non è utilizzabile ed è stata omessa.</translation>
    </message>
    <message>
        <source>%1 answers of the worklist could not be used and are left out.</source>
        <translation>%1 risposte della lista di lavoro non sono utilizzabili e sono state omesse.</translation>
    </message>
    <message>
        <source>No patient chosen yet.</source>
        <translation>Nessun paziente ancora scelto.</translation>
    </message>
    <message>
        <source>Choose a patient from the worklist, or enter one by hand.</source>
        <translation>Scegliere un paziente dalla lista di lavoro o inserirne uno a mano.</translation>
    </message>
    <message>
        <source>From the &amp;archive</source>
        <translation>Dall&apos;archi&amp;vio</translation>
    </message>
    <message>
        <source>part of the name, or the patient ID</source>
        <translation>parte del nome o l&apos;ID del paziente</translation>
    </message>
    <message>
        <source>Last study</source>
        <translation>Ultimo studio</translation>
    </message>
    <message>
        <source>The archive&apos;s patients</source>
        <translation>Pazienti dell&apos;archivio</translation>
    </message>
    <message>
        <source>The archive&apos;s &amp;patients:</source>
        <translation>&amp;Pazienti dell&apos;archivio:</translation>
    </message>
    <message>
        <source>Asking the archive...</source>
        <translation>Interrogazione dell&apos;archivio...</translation>
    </message>
    <message>
        <source>The archive cannot be asked: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>Non è possibile interrogare l&apos;archivio: %1
Inserire il paziente a mano o provare Aggiorna.</translation>
    </message>
    <message>
        <source>The archive holds no patient for this search.</source>
        <translation>L&apos;archivio non contiene alcun paziente per questa ricerca.</translation>
    </message>
    <message>
        <source>More patients match than are listed; narrow the search.</source>
        <translation>Corrispondono più pazienti di quelli elencati; restringere la ricerca.</translation>
    </message>
    <message>
        <source>1 answer of the archive could not be used and is left out.</source>
        <translation>1 risposta dell&apos;archivio non era utilizzabile ed è omessa.</translation>
    </message>
    <message>
        <source>%1 answers of the archive could not be used and are left out.</source>
        <translation>%1 risposte dell&apos;archivio non erano utilizzabili e sono omesse.</translation>
    </message>
    <message>
        <source>Choose a patient from the archive&apos;s list, or enter one by hand.</source>
        <translation>Scegliere un paziente dall&apos;elenco dell&apos;archivio o inserirne uno a mano.</translation>
    </message>
</context>
<context>
    <name>SerialAccessNotice</name>
    <message>
        <source>TQ-5 Print is not allowed to open the serial port %1 (%2).
Ask the administrator to install the udev rule of TQ-5 Print, then plug the device in again; or ask to be added to the group &quot;dialout&quot;, then log in again.</source>
        <translation>TQ-5 Print non ha il permesso di aprire la porta seriale %1 (%2).
Chiedere all&apos;amministratore di installare la regola udev di TQ-5 Print e poi ricollegare il dispositivo, oppure chiedere di essere aggiunti al gruppo «dialout» e poi accedere di nuovo.</translation>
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
        <translation>&amp;Seleziona la porta COM</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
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
        <translation> Forma d&apos;onda</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>Le&amp;ggi</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Impostazioni</translation>
    </message>
    <message>
        <source>Start&amp;up</source>
        <translation>&amp;Autoavvio</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Searc&amp;h</source>
        <translation>C&amp;erca</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>Sele&amp;ziona</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Re&amp;verse B/W</source>
        <translation>Inverti B/&amp;N</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message>
        <source>No recording</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>A recording received at %1</source>
        <translation>Registrazione ricevuta alle %1</translation>
    </message>
    <message>
        <source>A recording from a file</source>
        <translation>Registrazione da un file</translation>
    </message>
    <message>
        <source>Close and exit</source>
        <translation>Chiudi ed esci</translation>
    </message>
    <message>
        <source>Save and print</source>
        <translation>Salva e stampa</translation>
    </message>
    <message>
        <source>Reading a recording from the device</source>
        <translation>Lettura di una registrazione dal dispositivo</translation>
    </message>
    <message>
        <source>Showing the recording received at %1</source>
        <translation>Mostra la registrazione ricevuta alle %1</translation>
    </message>
    <message>
        <source>Showing a recording from a file</source>
        <translation>Mostra una registrazione da un file</translation>
    </message>
    <message>
        <source>Waiting for the device</source>
        <translation>In attesa del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>Archivi&amp;o...</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Tras&amp;metti</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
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
        <translation>Messaggio.
Stampare la forma d&apos;onda?
Porta COM selezionata：
Nessuna porta COM trovata.
Uscire dal programma?
Riavviare TQ-5 Print per attivare la nuova lingua.
Questo Doppler non è supportato.
Invia il comando di richiesta versione.
Porta COM disconnessa.
TQ-5 Print
Errore di stampa.
TQ5 Print è già in esecuzione.
Sovrascrivere il file?
Nome:
Data:
Note:</translation>
    </message>
</context>
<context>
    <name>TFrmWait</name>
    <message>
        <source>%1 of %2 rows, %3 s left</source>
        <translation>%1 di %2 righe, mancano %3 s</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Reading waveform...</source>
        <translation>Lettura della forma d&apos;onda...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
</context>
</TS>
