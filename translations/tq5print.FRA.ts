<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Archive</name>
    <message>
        <source>No archive is set up.</source>
        <translation>Aucune archive n’est configurée.</translation>
    </message>
    <message>
        <source>There is no private folder for the outbox.</source>
        <translation>Il n’y a pas de dossier privé pour la boîte d’envoi.</translation>
    </message>
    <message>
        <source>The recording cannot be put into the outbox: %1</source>
        <translation>L’enregistrement ne peut pas être mis dans la boîte d’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>holds a space or a control character</source>
        <translation>contient une espace ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is longer than 16 characters</source>
        <translation>dépasse 16 caractères</translation>
    </message>
    <message>
        <source>holds a backslash</source>
        <translation>contient une barre oblique inverse</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>holds a character other than plain letters, digits and signs</source>
        <translation>contient un caractère autre que lettres simples, chiffres et signes</translation>
    </message>
    <message>
        <source>is not a port number from 1 to 65535</source>
        <translation>n’est pas un numéro de port de 1 à 65535</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>n’est ni 0 ni 1</translation>
    </message>
    <message>
        <source>is needed for TLS</source>
        <translation>est nécessaire pour TLS</translation>
    </message>
    <message>
        <source>is needed with the other of Certificate and PrivateKey</source>
        <translation>est nécessaire avec l’autre de Certificate et PrivateKey</translation>
    </message>
    <message>
        <source>The archive&apos;s setup cannot be used: %1</source>
        <translation>La configuration de l’archive est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>This station cannot hear the archive&apos;s commitment reports on port %1: %2</source>
        <translation>Ce poste ne peut pas recevoir les rapports d’engagement de l’archive sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive refused the recording: %1</source>
        <translation>L’archive a refusé l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive cannot be reached (%1); the recordings wait in the outbox.</source>
        <translation>L’archive est injoignable (%1)&#xa0;; les enregistrements attendent dans la boîte d’envoi.</translation>
    </message>
    <message>
        <source>The archive did not take a recording (%1); it waits in the outbox.</source>
        <translation>L’archive n’a pas accepté un enregistrement (%1)&#xa0;; il attend dans la boîte d’envoi.</translation>
    </message>
    <message>
        <source>The archive stored the recording but did not take the commitment request (%1); it waits in the outbox.</source>
        <translation>L’archive a enregistré l’enregistrement mais n’a pas accepté la demande d’engagement (%1)&#xa0;; il attend dans la boîte d’envoi.</translation>
    </message>
    <message>
        <source>The archive did not commit to keeping the recording of %1 (reason %2); it stays in the outbox.</source>
        <translation>L’archive ne s’est pas engagée à conserver l’enregistrement de %1 (motif %2)&#xa0;; il reste dans la boîte d’envoi.</translation>
    </message>
    <message>
        <source>The archive has not confirmed keeping a recording in time; it stays in the outbox and is sent again.</source>
        <translation>L’archive n’a pas confirmé à temps la conservation d’un enregistrement&#xa0;; il reste dans la boîte d’envoi et sera renvoyé.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Liste de travail</translation>
    </message>
    <message>
        <source>Commitment</source>
        <translation>Engagement de stockage</translation>
    </message>
    <message>
        <source>The peer accepts none of the services this station needs (%1).</source>
        <translation>Le correspondant n’accepte aucun des services dont ce poste a besoin (%1).</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>joint</translation>
    </message>
    <message>
        <source>it does not know this station&apos;s AE title</source>
        <translation>il ne connaît pas le titre AE de ce poste</translation>
    </message>
    <message>
        <source>its AE title is not the one set up here</source>
        <translation>son titre AE n’est pas celui configuré ici</translation>
    </message>
    <message>
        <source>it does not speak DICOM&apos;s application context</source>
        <translation>il ne parle pas le contexte d’application DICOM</translation>
    </message>
    <message>
        <source>it does not support the protocol version</source>
        <translation>il ne prend pas en charge la version du protocole</translation>
    </message>
    <message>
        <source>it is busy</source>
        <translation>il est occupé</translation>
    </message>
    <message>
        <source>it has too many connections</source>
        <translation>il a trop de connexions</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>il n’a donné aucun motif</translation>
    </message>
    <message>
        <source>its network layer gave no reason</source>
        <translation>sa couche réseau n’a donné aucun motif</translation>
    </message>
    <message>
        <source>refused the connection for good: %1</source>
        <translation>connexion refusée définitivement&#xa0;: %1</translation>
    </message>
    <message>
        <source>refused the connection for now: %1</source>
        <translation>connexion refusée pour le moment&#xa0;: %1</translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation>pas de réponse dans le délai</translation>
    </message>
    <message>
        <source>nothing answers at %1 on that port</source>
        <translation>rien ne répond à %1 sur ce port</translation>
    </message>
    <message>
        <source>the connection failed: %1</source>
        <translation>la connexion a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>is %1 bytes long; at most %2 fit</source>
        <translation>fait %1 octets&#xa0;; %2 au plus tiennent</translation>
    </message>
    <message>
        <source>may hold only capital letters A-Z, digits, spaces and underscores</source>
        <translation>ne peut contenir que des majuscules A-Z, des chiffres, des espaces et des soulignés</translation>
    </message>
    <message>
        <source>may hold only digits and dots</source>
        <translation>ne peut contenir que des chiffres et des points</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which separates the parts of a name in DICOM</source>
        <translation>contient «&#xa0;%1&#xa0;», qui sépare les parties d’un nom en DICOM</translation>
    </message>
    <message>
        <source>The recording holds %1 picture bytes instead of %2.</source>
        <translation>L’enregistrement contient %1 octets d’image au lieu de %2.</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>family and given name together are %1 bytes long; at most %2 fit</source>
        <translation>nom et prénom ensemble font %1 octets&#xa0;; %2 au plus tiennent</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID du patient</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>is none of M, F and O</source>
        <translation>n’est ni M, ni F, ni O</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Numéro d’accès</translation>
    </message>
    <message>
        <source>Study Instance UID</source>
        <translation>Study Instance UID</translation>
    </message>
    <message>
        <source>Requested procedure ID</source>
        <translation>ID de la procédure demandée</translation>
    </message>
    <message>
        <source>Requested procedure</source>
        <translation>Procédure demandée</translation>
    </message>
    <message>
        <source>Scheduled step ID</source>
        <translation>ID de l’étape planifiée</translation>
    </message>
    <message>
        <source>Scheduled step</source>
        <translation>Étape planifiée</translation>
    </message>
    <message>
        <source>answered the echo with status 0x%1</source>
        <translation>a répondu à l’écho avec l’état 0x%1</translation>
    </message>
    <message>
        <source>A recording in the outbox cannot be read (%1); it stays there.</source>
        <translation>Un enregistrement de la boîte d’envoi est illisible (%1)&#xa0;; il y reste.</translation>
    </message>
    <message>
        <source>the archive answered status 0x%1</source>
        <translation>l’archive a répondu avec l’état 0x%1</translation>
    </message>
    <message>
        <source>the archive does not offer storage commitment</source>
        <translation>l’archive n’offre pas d’engagement de stockage</translation>
    </message>
    <message>
        <source>the commitment request could not be made</source>
        <translation>la demande d’engagement n’a pas pu être créée</translation>
    </message>
    <message>
        <source>the archive refused the commitment request (status 0x%1)</source>
        <translation>l’archive a refusé la demande d’engagement (état 0x%1)</translation>
    </message>
    <message>
        <source>The worklist did not answer: %1</source>
        <translation>La liste de travail n’a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The worklist refused the query (status 0x%1).</source>
        <translation>La liste de travail a refusé la requête (état 0x%1).</translation>
    </message>
    <message>
        <source>The search must not hold a backslash.</source>
        <translation>La recherche ne doit pas contenir de barre oblique inverse.</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1</source>
        <translation>La liste de travail est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the peer closed the connection without answering (does its port expect TLS?)</source>
        <translation>le correspondant a fermé la connexion sans répondre (son port attend-il TLS&#xa0;?)</translation>
    </message>
    <message>
        <source>TLS needs the file of trusted certificates (TrustedCertificates).</source>
        <translation>TLS a besoin du fichier des certificats de confiance (TrustedCertificates).</translation>
    </message>
    <message>
        <source>To hear the archive&apos;s reports over TLS, this station needs its own certificate and key.</source>
        <translation>Pour recevoir les rapports de l’archive en TLS, ce poste a besoin de son propre certificat et de sa clé.</translation>
    </message>
    <message>
        <source>TLS cannot be set up on this computer.</source>
        <translation>TLS ne peut pas être configuré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has expired</source>
        <translation>le certificat de l’archive a expiré</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not valid yet</source>
        <translation>le certificat de l’archive n’est pas encore valide</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate does not chain to the trusted certificates</source>
        <translation>le certificat de l’archive ne remonte à aucun des certificats de confiance</translation>
    </message>
    <message>
        <source>the archive does not trust this station&apos;s certificate</source>
        <translation>l’archive ne fait pas confiance au certificat de ce poste</translation>
    </message>
    <message>
        <source>the archive asks for this station&apos;s certificate (Certificate, PrivateKey)</source>
        <translation>l’archive demande le certificat de ce poste (Certificate, PrivateKey)</translation>
    </message>
    <message>
        <source>the archive finds this station&apos;s certificate expired</source>
        <translation>pour l’archive, le certificat de ce poste a expiré</translation>
    </message>
    <message>
        <source>the archive ended the TLS connection: %1</source>
        <translation>l’archive a mis fin à la connexion TLS&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive does not speak TLS on this port</source>
        <translation>l’archive ne parle pas TLS sur ce port</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>l’établissement TLS a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The private key file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Le fichier de clé privée %1 est lisible par d’autres utilisateurs&#xa0;; vous seul devez pouvoir le lire (chmod 600).</translation>
    </message>
    <message>
        <source>The private key file %1 cannot be used: %2</source>
        <translation>Le fichier de clé privée %1 est inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read.</source>
        <translation>Les certificats de confiance de %1 sont illisibles.</translation>
    </message>
    <message>
        <source>The private key in %1 cannot be read (a key protected by a passphrase cannot be used).</source>
        <translation>La clé privée de %1 est illisible (une clé protégée par une phrase secrète est inutilisable).</translation>
    </message>
    <message>
        <source>The certificate in %1 cannot be read.</source>
        <translation>Le certificat de %1 est illisible.</translation>
    </message>
    <message>
        <source>The private key in %1 does not belong to the certificate in %2.</source>
        <translation>La clé privée de %1 ne correspond pas au certificat de %2.</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>n&apos;est aucun de %1</translation>
    </message>
    <message>
        <source>holds a colon</source>
        <translation>contient deux-points</translation>
    </message>
    <message>
        <source>names no program</source>
        <translation>ne nomme aucun programme</translation>
    </message>
    <message>
        <source>is not an https:// address</source>
        <translation>n&apos;est pas une adresse https://</translation>
    </message>
    <message>
        <source>holds a user name or password; give them as Authorization</source>
        <translation>contient un nom d&apos;utilisateur ou un mot de passe&#xa0;; indiquez-les dans Authorization</translation>
    </message>
    <message>
        <source>holds a query or fragment</source>
        <translation>contient une requête ou un fragment</translation>
    </message>
    <message>
        <source>uses plain http:// to another computer; only https:// keeps the recordings private</source>
        <translation>utilise http:// en clair vers un autre ordinateur&#xa0;; seul https:// garde les enregistrements confidentiels</translation>
    </message>
    <message>
        <source>is needed for %1 login</source>
        <translation>est nécessaire pour l&apos;authentification %1</translation>
    </message>
    <message>
        <source>No worklist is set up.</source>
        <translation>Aucune liste de travail n&apos;est configurée.</translation>
    </message>
    <message>
        <source>No login for the archive could be made (%1); the recordings wait in the outbox.</source>
        <translation>Aucune authentification auprès de l&apos;archive n&apos;a pu être obtenue (%1)&#xa0;; les enregistrements attendent dans la boîte d&apos;envoi.</translation>
    </message>
    <message>
        <source>The archive&apos;s login cannot be made: %1</source>
        <translation>L&apos;authentification auprès de l&apos;archive est impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive kept the recording of %1 with a %2.</source>
        <translation>L&apos;archive a conservé l&apos;enregistrement de %1 avec %2.</translation>
    </message>
    <message>
        <source>The archive did not store the recording of %1 (%2); it stays in the outbox.</source>
        <translation>L&apos;archive n&apos;a pas enregistré l&apos;enregistrement de %1 (%2)&#xa0;; il reste dans la boîte d&apos;envoi.</translation>
    </message>
    <message>
        <source>The archive did not confirm the recording of %1 (%2); it stays in the outbox and is sent again.</source>
        <translation>L&apos;archive n&apos;a pas confirmé l&apos;enregistrement de %1 (%2)&#xa0;; il reste dans la boîte d&apos;envoi et sera renvoyé.</translation>
    </message>
    <message>
        <source>The archive refused this station&apos;s login (%1). Nothing more is sent until the setup changes or you retry.</source>
        <translation>L&apos;archive a refusé l&apos;authentification de ce poste (%1). Plus rien n&apos;est envoyé tant que la configuration ne change pas ou que vous ne réessayez pas.</translation>
    </message>
    <message>
        <source>No archive over DICOMweb is set up.</source>
        <translation>Aucune archive DICOMweb n&apos;est configurée.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is made out for another host name than %1</source>
        <translation>le certificat de l&apos;archive est établi pour un autre nom d&apos;hôte que %1</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not trusted (%1)</source>
        <translation>le certificat de l&apos;archive n&apos;est pas fiable (%1)</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read: %2</source>
        <translation>Les certificats fiables de %1 ne peuvent pas être lus&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the TLS handshake failed; the archive may ask for this station&apos;s certificate (Certificate, PrivateKey): %1</source>
        <translation>la négociation TLS a échoué&#xa0;; l&apos;archive demande peut-être le certificat de ce poste (Certificate, PrivateKey)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 refused the connection</source>
        <translation>%1 a refusé la connexion</translation>
    </message>
    <message>
        <source>the host %1 was not found</source>
        <translation>l&apos;hôte %1 est introuvable</translation>
    </message>
    <message>
        <source>%1 closed the connection</source>
        <translation>%1 a fermé la connexion</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Le fichier du mot de passe %1 est lisible par d&apos;autres utilisateurs&#xa0;; vous seul devez pouvoir le lire (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 cannot be used: %2</source>
        <translation>Le fichier du mot de passe %1 est inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2</source>
        <translation>Le fichier du mot de passe %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password file %1 does not hold one line.</source>
        <translation>Le fichier du mot de passe %1 ne contient pas une seule ligne.</translation>
    </message>
    <message>
        <source>The token command %1 cannot be started: %2</source>
        <translation>La commande du jeton %1 ne peut pas être lancée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The token command %1 did not end within %2 seconds.</source>
        <translation>La commande du jeton %1 ne s&apos;est pas terminée en %2 secondes.</translation>
    </message>
    <message>
        <source>The token command %1 printed more than a token.</source>
        <translation>La commande du jeton %1 a affiché plus qu&apos;un jeton.</translation>
    </message>
    <message>
        <source>The token command %1 failed (exit status %2).</source>
        <translation>La commande du jeton %1 a échoué (code de sortie %2).</translation>
    </message>
    <message>
        <source>The token command %1 printed no token on one line.</source>
        <translation>La commande du jeton %1 n&apos;a pas affiché de jeton sur une ligne.</translation>
    </message>
    <message>
        <source>the archive refused the login (%1)</source>
        <translation>l&apos;archive a refusé l&apos;authentification (%1)</translation>
    </message>
    <message>
        <source>no DICOMweb service at this address: %1</source>
        <translation>aucun service DICOMweb à cette adresse&#xa0;: %1</translation>
    </message>
    <message>
        <source>the request was too large for the archive: %1</source>
        <translation>la requête était trop grande pour l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive does not take DICOM files: %1</source>
        <translation>l&apos;archive n&apos;accepte pas de fichiers DICOM&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive points elsewhere (%1); set its address as the URL</source>
        <translation>l&apos;archive renvoie ailleurs (%1)&#xa0;; indiquez cette adresse comme URL</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) names no stored recording</source>
        <translation>la réponse de l&apos;archive (%1) ne nomme aucun enregistrement stocké</translation>
    </message>
    <message>
        <source>failure reason %1</source>
        <translation>motif d&apos;échec %1</translation>
    </message>
    <message>
        <source>warning %1</source>
        <translation>avertissement %1</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) does not name it</source>
        <translation>la réponse de l&apos;archive (%1) ne le nomme pas</translation>
    </message>
    <message>
        <source>the answer is not DICOMweb&apos;s (%1): no DICOMweb service at this address</source>
        <translation>la réponse n&apos;est pas du DICOMweb (%1)&#xa0;: aucun service DICOMweb à cette adresse</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>ressources épuisées</translation>
    </message>
    <message>
        <source>the data set does not match the SOP class</source>
        <translation>le jeu de données ne correspond pas à la classe SOP</translation>
    </message>
    <message>
        <source>the archive cannot understand it</source>
        <translation>l&apos;archive ne peut pas le comprendre</translation>
    </message>
    <message>
        <source>the transfer syntax is not supported</source>
        <translation>la syntaxe de transfert n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>processing failure</source>
        <translation>échec du traitement</translation>
    </message>
    <message>
        <source>the SOP class is not supported</source>
        <translation>la classe SOP n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>non autorisé</translation>
    </message>
    <message>
        <source>some values were changed</source>
        <translation>certaines valeurs ont été modifiées</translation>
    </message>
    <message>
        <source>some elements were discarded</source>
        <translation>certains éléments ont été écartés</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucun motif indiqué</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has been revoked</source>
        <translation>le certificat de l&apos;archive a été révoqué</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>le programme se termine</translation>
    </message>
    <message>
        <source>the archive answered with more than a DICOMweb service says</source>
        <translation>l&apos;archive a répondu plus longuement qu&apos;un service DICOMweb</translation>
    </message>
    <message>
        <source>the TLS handshake failed: the archive may not trust this station&apos;s certificate</source>
        <translation>la négociation TLS a échoué&#xa0;: l&apos;archive ne fait peut-être pas confiance au certificat de ce poste</translation>
    </message>
    <message>
        <source>it is too large to hold a password</source>
        <translation>il est trop grand pour contenir un mot de passe</translation>
    </message>
    <message>
        <source>The token command names no program.</source>
        <translation>La commande du jeton ne nomme aucun programme.</translation>
    </message>
    <message>
        <source>The token command was stopped: the program is ending.</source>
        <translation>La commande du jeton a été arrêtée&#xa0;: le programme se termine.</translation>
    </message>
    <message>
        <source>the archive&apos;s answer is not a DICOMweb search answer</source>
        <translation>la réponse de l&apos;archive n&apos;est pas une réponse de recherche DICOMweb</translation>
    </message>
    <message>
        <source>reached; the DICOMweb service answered</source>
        <translation>atteint&#xa0;; le service DICOMweb a répondu</translation>
    </message>
</context>
<context>
    <name>ArchiveModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 est introuvable dans %2</translation>
    </message>
    <message>
        <source>The archive&apos;s part of TQ-5 Print could not be loaded, so nothing can be sent to the archive; reinstalling the program mends this.
%1</source>
        <translation>La partie archive de TQ-5 Print n&apos;a pas pu être chargée : rien ne peut être envoyé à l&apos;archive ; réinstaller le programme corrige cela.
%1</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>%1, section [Archive]:
%2
These values cannot be used; mend them with Settings, Archive...</source>
        <translation>%1, section [Archive]&#xa0;:
%2
Ces valeurs ne peuvent pas être utilisées&#xa0;; corrigez-les dans Paramètres, Archive...</translation>
    </message>
    <message>
        <source>The archive&apos;s setup could not be saved:
%1</source>
        <translation>La configuration de l&apos;archive n&apos;a pas pu être enregistrée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The recording was not sent to the archive:
%1</source>
        <translation>L&apos;enregistrement n&apos;a pas été envoyé à l&apos;archive&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1
The recording waits in the outbox until the archive&apos;s setup is mended (Settings, Archive...).</source>
        <translation>%1
L&apos;enregistrement attend dans la boîte d&apos;envoi jusqu&apos;à ce que la configuration de l&apos;archive soit corrigée (Paramètres, Archive...).</translation>
    </message>
</context>
<context>
    <name>ArchiveSetupDialog</name>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>&amp;Station AE title:</source>
        <translation>Titre AE du &amp;poste&#xa0;:</translation>
    </message>
    <message>
        <source>Archive &amp;host:</source>
        <translation>&amp;Hôte de l&apos;archive&#xa0;:</translation>
    </message>
    <message>
        <source>Archive &amp;port:</source>
        <translation>Po&amp;rt de l&apos;archive&#xa0;:</translation>
    </message>
    <message>
        <source>Archive AE &amp;title:</source>
        <translation>&amp;Titre AE de l&apos;archive&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Worklist host:</source>
        <translation>Hôte de la &amp;liste de travail&#xa0;:</translation>
    </message>
    <message>
        <source>Worklist po&amp;rt:</source>
        <translation>Port de la liste de tra&amp;vail&#xa0;:</translation>
    </message>
    <message>
        <source>Worklist AE t&amp;itle:</source>
        <translation>Titre AE de la liste de trava&amp;il&#xa0;:</translation>
    </message>
    <message>
        <source>Commitme&amp;nt report port:</source>
        <translation>Port du r&amp;apport d&apos;engagement&#xa0;:</translation>
    </message>
    <message>
        <source>Mo&amp;dality:</source>
        <translation>Mo&amp;dalité&#xa0;:</translation>
    </message>
    <message>
        <source>Instit&amp;ution:</source>
        <translation>Établi&amp;ssement&#xa0;:</translation>
    </message>
    <message>
        <source>empty: the archive&apos;s</source>
        <translation>vide&#xa0;: celui de l&apos;archive</translation>
    </message>
    <message>
        <source>empty: no archive</source>
        <translation>vide&#xa0;: pas d&apos;archive</translation>
    </message>
    <message>
        <source>Storage co&amp;mmitment</source>
        <translation>Engagement de stoc&amp;kage</translation>
    </message>
    <message>
        <source>A recording leaves the outbox only once the archive reports that it keeps it.</source>
        <translation>Un enregistrement ne quitte la boîte d&apos;envoi qu&apos;une fois que l&apos;archive signale qu&apos;elle le conserve.</translation>
    </message>
    <message>
        <source>Values that cannot be kept</source>
        <translation>Valeurs qui ne peuvent pas être retenues</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>T&amp;ester</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>No archive host is given: there is nothing to test.</source>
        <translation>Aucun hôte de l&apos;archive n&apos;est indiqué&#xa0;: il n&apos;y a rien à tester.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Trusted certi&amp;ficates:</source>
        <translation>Certificats fia&amp;bles&#xa0;:</translation>
    </message>
    <message>
        <source>Station certific&amp;ate:</source>
        <translation>Certi&amp;ficat du poste&#xa0;:</translation>
    </message>
    <message>
        <source>Private &amp;key:</source>
        <translation>&amp;Clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>Use T&amp;LS</source>
        <translation>Utiliser le chiffre&amp;ment TLS</translation>
    </message>
    <message>
        <source>Every connection to the archive and the worklist, and the archive&apos;s report, is encrypted and both ends show a certificate.</source>
        <translation>Chaque connexion à l&apos;archive et à la liste de travail, ainsi que le rapport de l&apos;archive, est chiffrée et les deux côtés présentent un certificat.</translation>
    </message>
    <message>
        <source>PEM file with the hospital&apos;s certificate authority</source>
        <translation>Fichier PEM avec l&apos;autorité de certification de l&apos;hôpital</translation>
    </message>
    <message>
        <source>PEM file; empty: the archive asks for none</source>
        <translation>Fichier PEM&#xa0;; vide&#xa0;: l&apos;archive n&apos;en demande pas</translation>
    </message>
    <message>
        <source>PEM file readable by you only, without a passphrase</source>
        <translation>Fichier PEM lisible par vous seul, sans phrase secrète</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>Chooses the file for the certificate or key field last in use.</source>
        <translation>Choisit le fichier du dernier champ de certificat ou de clé utilisé.</translation>
    </message>
    <message>
        <source>PEM files (*.pem *.crt *.key)</source>
        <translation>Fichiers PEM (*.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Archive reached &amp;via:</source>
        <translation>Mode d&apos;échan&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;HTTPS address:</source>
        <translation>Adresse &amp;HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>Lo&amp;gin:</source>
        <translation>Au&amp;thentification&#xa0;:</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>Nom d&apos;utilisateu&amp;r&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password file:</source>
        <translation>Fichier du mot de p&amp;asse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Token command:</source>
        <translation>Commande du to&amp;ken&#xa0;:</translation>
    </message>
    <message>
        <source>DICOM (associations)</source>
        <translation>DICOM (associations)</translation>
    </message>
    <message>
        <source>DICOMweb (HTTPS)</source>
        <translation>DICOMweb (HTTPS)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Basic: user name and password</source>
        <translation>Basic&#xa0;: nom d&apos;utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>Bearer: token from a command</source>
        <translation>Bearer&#xa0;: jeton donné par une commande</translation>
    </message>
    <message>
        <source>https://pacs.example.org/dicom-web</source>
        <translation>https://pacs.example.org/dicom-web</translation>
    </message>
    <message>
        <source>file readable by you only, holding the password</source>
        <translation>fichier lisible par vous seul, contenant le mot de passe</translation>
    </message>
    <message>
        <source>program and arguments that print an access token</source>
        <translation>programme et arguments qui affichent un jeton d&apos;accès</translation>
    </message>
    <message>
        <source>Run without a shell at the start of each delivery and once more when the archive refuses the token; what it prints is the token.</source>
        <translation>Lancée sans shell au début de chaque envoi et une fois de plus quand l&apos;archive refuse le jeton&#xa0;; ce qu&apos;elle affiche est le jeton.</translation>
    </message>
    <message>
        <source>No service URL is given: there is nothing to test.</source>
        <translation>Aucune URL de service n&apos;est indiquée&#xa0;: il n&apos;y a rien à tester.</translation>
    </message>
</context>
<context>
    <name>ArchiveStatus</name>
    <message>
        <source>1 recording waiting for the archive</source>
        <translation>1 enregistrement en attente de l&apos;archive</translation>
    </message>
    <message>
        <source>%1 recordings waiting for the archive</source>
        <translation>%1 enregistrements en attente de l&apos;archive</translation>
    </message>
    <message>
        <source>Stored in the archive: %1, %2</source>
        <translation>Enregistré dans l&apos;archive&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>A waveform is being read from the device. The dropped file %1 was not opened; drop it again once the waveform is shown.</source>
        <translation>Une forme d&apos;onde est en cours de lecture depuis l&apos;appareil. Le fichier déposé %1 n&apos;a pas été ouvert&#xa0;; déposez-le à nouveau une fois la forme d&apos;onde affichée.</translation>
    </message>
    <message>
        <source>A waveform is being read from the device. The file %1, given to TQ-5 Print when it was started again, was not opened; open it again once the waveform is shown.</source>
        <translation>Une forme d&apos;onde est en cours de lecture depuis l&apos;appareil. Le fichier %1, transmis à TQ-5 Print lors d&apos;un nouveau démarrage, n&apos;a pas été ouvert&#xa0;; ouvrez-le à nouveau une fois la forme d&apos;onde affichée.</translation>
    </message>
    <message>
        <source>%1: %2
The settings in this file cannot be used: TQ-5 Print starts with its default settings and will not write over the file.</source>
        <translation>%1&#xa0;: %2
Les réglages de ce fichier ne peuvent pas être utilisés&#xa0;: TQ-5 Print démarre avec ses réglages par défaut et n&apos;écrira pas sur ce fichier.</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be set to start at log-in:
%1</source>
        <translation>TQ-5 Print n&apos;a pas pu être configuré pour démarrer à l&apos;ouverture de session&#xa0;:
%1</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be kept from starting at log-in:
%1</source>
        <translation>Le démarrage de TQ-5 Print à l&apos;ouverture de session n&apos;a pas pu être désactivé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1: %2.
The file was not opened as a recording; the waveform shown stays as it was.</source>
        <translation>%1&#xa0;: %2.
Le fichier n&apos;a pas été ouvert comme enregistrement&#xa0;; la forme d&apos;onde affichée reste telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running. The file %1 was handed to it and opens in its window.</source>
        <translation>TQ-5 Print est déjà en cours d&apos;exécution. Le fichier %1 lui a été transmis et s&apos;ouvre dans sa fenêtre.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running, but it did not answer: the file %1 was not opened. Drop it on its window.</source>
        <translation>TQ-5 Print est déjà en cours d&apos;exécution, mais n&apos;a pas répondu&#xa0;: le fichier %1 n&apos;a pas été ouvert. Déposez-le sur sa fenêtre.</translation>
    </message>
    <message>
        <source>The recording received from the device could not be kept as a file:
%1
%2
It is still shown: save it before you clear it or close the window.</source>
        <translation>L&apos;enregistrement reçu de l&apos;appareil n&apos;a pas pu être conservé dans un fichier&#xa0;:
%1
%2
Il reste affiché&#xa0;: enregistrez-le avant de l&apos;effacer ou de fermer la fenêtre.</translation>
    </message>
    <message>
        <source>The settings were not saved:
%1
TQ-5 Print ends; the file is left as it was.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés&#xa0;:
%1
TQ-5 Print se ferme&#xa0;; le fichier reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>%1: %2
TQ-5 Print cannot tell whether it is already running. It starts anyway; start it only once.</source>
        <translation>%1&#xa0;: %2
TQ-5 Print ne peut pas savoir s&apos;il est déjà lancé. Il démarre quand même&#xa0;; ne le lancez qu&apos;une seule fois.</translation>
    </message>
</context>
<context>
    <name>PatientText</name>
    <message>
        <source>male</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>female</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>other</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Patient ID: %1</source>
        <translation>ID du patient&#xa0;: %1</translation>
    </message>
    <message>
        <source>Born: %1</source>
        <translation>Né(e) le&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sex: %1</source>
        <translation>Sexe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Accession number: %1</source>
        <translation>Numéro d&apos;accès&#xa0;: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Examen&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Prévu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entered by hand: a new study</source>
        <translation>Saisi à la main&#xa0;: une nouvelle étude</translation>
    </message>
    <message>
        <source>The birth date is not a date of the form YYYY-MM-DD.</source>
        <translation>La date de naissance n&apos;est pas une date de la forme AAAA-MM-JJ (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>The birth date lies in the future.</source>
        <translation>La date de naissance est dans le futur.</translation>
    </message>
</context>
<context>
    <name>PrintNotices</name>
    <message>
        <source>%1: %2
The printed file was not written; a file that was there is left as it was.</source>
        <translation>%1&#xa0;: %2
Le fichier d&apos;impression n&apos;a pas été écrit&#xa0;; un fichier déjà présent reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>The print system (%1) does not answer. Nothing was printed; try again once the printer is back.</source>
        <translation>Le système d&apos;impression (%1) ne répond pas. Rien n&apos;a été imprimé&#xa0;; réessayez lorsque l&apos;imprimante sera de nouveau disponible.</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line %1, column %2: byte %3 is binary data, not the text of a recording</source>
        <translation>ligne %1, colonne %2&#xa0;: l&apos;octet %3 est une donnée binaire, pas le texte d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>line 1 is not a picture row of 640 hexadecimal digits: this is not a recording</source>
        <translation>la ligne 1 n&apos;est pas une ligne d&apos;image de 640 chiffres hexadécimaux&#xa0;: ce n&apos;est pas un enregistrement</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a hexadecimal digit</source>
        <translation>ligne %1, colonne %2&#xa0;: %3 n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>line %1 holds %2 digits, not the 640 of a picture row</source>
        <translation>la ligne %1 contient %2 chiffres, et non les 640 d&apos;une ligne d&apos;image</translation>
    </message>
    <message>
        <source>line %1 is longer than the 640 digits of a picture row</source>
        <translation>la ligne %1 est plus longue que les 640 chiffres d&apos;une ligne d&apos;image</translation>
    </message>
    <message>
        <source>line %1 is cut off after %2 digits: the file ends inside a picture row</source>
        <translation>la ligne %1 s&apos;interrompt après %2 chiffres&#xa0;: le fichier se termine au milieu d&apos;une ligne d&apos;image</translation>
    </message>
    <message>
        <source>the file ends at line %1, after %2 of the 240 picture rows and without the end mark “ZE”</source>
        <translation>le fichier se termine à la ligne %1, après %2 des 240 lignes d&apos;image et sans la marque de fin «&#xa0;ZE&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 is not the end mark “ZE” that follows the 240 picture rows</source>
        <translation>la ligne %1 n&apos;est pas la marque de fin «&#xa0;ZE&#xa0;» qui suit les 240 lignes d&apos;image</translation>
    </message>
    <message>
        <source>line %1: text follows the end mark “ZE”</source>
        <translation>ligne %1&#xa0;: du texte suit la marque de fin «&#xa0;ZE&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send to the archive</source>
        <translation>Envoyer à l&apos;archive</translation>
    </message>
    <message>
        <source>From the &amp;worklist</source>
        <translation>Depuis la liste de tra&amp;vail</translation>
    </message>
    <message>
        <source>&amp;Enter by hand</source>
        <translation>&amp;Saisir à la main</translation>
    </message>
    <message>
        <source>Searc&amp;h:</source>
        <translation>Reche&amp;rche&#xa0;:</translation>
    </message>
    <message>
        <source>name or patient ID; * and ? as wildcards</source>
        <translation>nom ou ID du patient&#xa0;; * et ? comme jokers</translation>
    </message>
    <message>
        <source>Fin&amp;d</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID du patient</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Today&apos;s worklist</source>
        <translation>Liste de travail du jour</translation>
    </message>
    <message>
        <source>Patient entered by hand</source>
        <translation>Patient saisi à la main</translation>
    </message>
    <message>
        <source>Scheduled &amp;patients:</source>
        <translation>Patients progra&amp;mmés&#xa0;:</translation>
    </message>
    <message>
        <source>Scheduled patients</source>
        <translation>Patients prévus</translation>
    </message>
    <message>
        <source>&amp;Family name:</source>
        <translation>&amp;Nom de famille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Given name:</source>
        <translation>&amp;Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Patient &amp;ID:</source>
        <translation>I&amp;D du patient&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Birth date:</source>
        <translation>Date de naiss&amp;ance&#xa0;:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Se&amp;xe&#xa0;:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Chosen patient</source>
        <translation>Patient choisi</translation>
    </message>
    <message>
        <source>&amp;Laterality:</source>
        <translation>Latéra&amp;lité&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>both</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>N&amp;ote&#xa0;:</translation>
    </message>
    <message>
        <source>Why the recording cannot be sent</source>
        <translation>Pourquoi l&apos;enregistrement ne peut pas être envoyé</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Asking the worklist...</source>
        <translation>Interrogation de la liste de travail...</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>La liste de travail est injoignable&#xa0;: %1
Saisissez le patient à la main ou essayez Actualiser.</translation>
    </message>
    <message>
        <source>No patient is on the worklist for this search.</source>
        <translation>Aucun patient de la liste de travail ne correspond à cette recherche.</translation>
    </message>
    <message>
        <source>1 answer of the worklist could not be used and is left out.</source>
        <translation>1 réponse de la liste de travail est inutilisable et n&apos;est pas affichée.</translation>
    </message>
    <message>
        <source>%1 answers of the worklist could not be used and are left out.</source>
        <translation>%1 réponses de la liste de travail sont inutilisables et ne sont pas affichées.</translation>
    </message>
    <message>
        <source>No patient chosen yet.</source>
        <translation>Aucun patient choisi pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Choose a patient from the worklist, or enter one by hand.</source>
        <translation>Choisissez un patient dans la liste de travail ou saisissez-en un à la main.</translation>
    </message>
    <message>
        <source>From the &amp;archive</source>
        <translation>De l&apos;archi&amp;ve</translation>
    </message>
    <message>
        <source>part of the name, or the patient ID</source>
        <translation>une partie du nom, ou l&apos;ID du patient</translation>
    </message>
    <message>
        <source>Last study</source>
        <translation>Dernière étude</translation>
    </message>
    <message>
        <source>The archive&apos;s patients</source>
        <translation>Patients de l&apos;archive</translation>
    </message>
    <message>
        <source>The archive&apos;s &amp;patients:</source>
        <translation>Patients de l&apos;arc&amp;hive :</translation>
    </message>
    <message>
        <source>Asking the archive...</source>
        <translation>Interrogation de l&apos;archive...</translation>
    </message>
    <message>
        <source>The archive cannot be asked: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>L&apos;archive ne peut pas être interrogée : %1
Saisissez le patient à la main ou essayez Actualiser.</translation>
    </message>
    <message>
        <source>The archive holds no patient for this search.</source>
        <translation>L&apos;archive ne contient aucun patient pour cette recherche.</translation>
    </message>
    <message>
        <source>More patients match than are listed; narrow the search.</source>
        <translation>Plus de patients correspondent que ceux listés ; précisez la recherche.</translation>
    </message>
    <message>
        <source>1 answer of the archive could not be used and is left out.</source>
        <translation>1 réponse de l&apos;archive était inutilisable et est omise.</translation>
    </message>
    <message>
        <source>%1 answers of the archive could not be used and are left out.</source>
        <translation>%1 réponses de l&apos;archive étaient inutilisables et sont omises.</translation>
    </message>
    <message>
        <source>Choose a patient from the archive&apos;s list, or enter one by hand.</source>
        <translation>Choisissez un patient dans la liste de l&apos;archive ou saisissez-en un à la main.</translation>
    </message>
</context>
<context>
    <name>SerialAccessNotice</name>
    <message>
        <source>TQ-5 Print is not allowed to open the serial port %1 (%2).
Ask the administrator to install the udev rule of TQ-5 Print, then plug the device in again; or ask to be added to the group &quot;dialout&quot;, then log in again.</source>
        <translation>TQ-5 Print n&apos;a pas le droit d&apos;ouvrir le port série %1 (%2).
Demandez à l&apos;administrateur d&apos;installer la règle udev de TQ-5 Print, puis rebranchez l&apos;appareil&#xa0;; ou demandez à être ajouté au groupe «&#xa0;dialout&#xa0;», puis reconnectez-vous.</translation>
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
        <translation>&amp;Sélectionner le port COM</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation> Forme d&apos;onde</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Paramètres</translation>
    </message>
    <message>
        <source>Start&amp;up</source>
        <translation>&amp;Démarrage</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Searc&amp;h</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Réi&amp;nitialiser</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>L&amp;angue</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Re&amp;verse B/W</source>
        <translation>In&amp;verser N/B</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>No recording</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>A recording received at %1</source>
        <translation>Enregistrement reçu à %1</translation>
    </message>
    <message>
        <source>A recording from a file</source>
        <translation>Enregistrement provenant d&apos;un fichier</translation>
    </message>
    <message>
        <source>Close and exit</source>
        <translation>Fermer et quitter</translation>
    </message>
    <message>
        <source>Save and print</source>
        <translation>Enregistrer et imprimer</translation>
    </message>
    <message>
        <source>Reading a recording from the device</source>
        <translation>Lecture d&apos;un enregistrement depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Showing the recording received at %1</source>
        <translation>Affiche l&apos;enregistrement reçu à %1</translation>
    </message>
    <message>
        <source>Showing a recording from a file</source>
        <translation>Affiche un enregistrement provenant d&apos;un fichier</translation>
    </message>
    <message>
        <source>Waiting for the device</source>
        <translation>En attente de l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>A&amp;rchive...</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Env&amp;oyer</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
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
        <translation>Message.
Imprimer la forme d&apos;onde&#xa0;?
Port COM sélectionné：
Aucun port COM trouvé.
Voulez-vous vraiment quitter&#xa0;?
Redémarrez TQ-5 Print pour activer la nouvelle langue.
Ce Doppler n&apos;est pas pris en charge.
Envoyer la commande de demande de version.
Port COM déconnecté.
TQ-5 Print
Erreur d&apos;impression.
TQ5 Print est déjà en cours d&apos;exécution.
Remplacer le fichier&#xa0;?
Nom&#xa0;:
Date&#xa0;:
Remarques&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TFrmWait</name>
    <message>
        <source>%1 of %2 rows, %3 s left</source>
        <translation>%1 lignes sur %2, encore %3 s</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Reading waveform...</source>
        <translation>Lecture de la forme d&apos;onde...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
