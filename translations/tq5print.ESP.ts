<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Archive</name>
    <message>
        <source>No archive is set up.</source>
        <translation>No hay ningún archivo configurado.</translation>
    </message>
    <message>
        <source>There is no private folder for the outbox.</source>
        <translation>No hay una carpeta privada para la bandeja de salida.</translation>
    </message>
    <message>
        <source>The recording cannot be put into the outbox: %1</source>
        <translation>La grabación no se puede poner en la bandeja de salida: %1</translation>
    </message>
    <message>
        <source>holds a space or a control character</source>
        <translation>contiene un espacio o un carácter de control</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is longer than 16 characters</source>
        <translation>tiene más de 16 caracteres</translation>
    </message>
    <message>
        <source>holds a backslash</source>
        <translation>contiene una barra invertida</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>holds a character other than plain letters, digits and signs</source>
        <translation>contiene un carácter que no es letra simple, cifra ni signo</translation>
    </message>
    <message>
        <source>is not a port number from 1 to 65535</source>
        <translation>no es un número de puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>is neither 0 nor 1</source>
        <translation>no es ni 0 ni 1</translation>
    </message>
    <message>
        <source>is needed for TLS</source>
        <translation>es necesario para TLS</translation>
    </message>
    <message>
        <source>is needed with the other of Certificate and PrivateKey</source>
        <translation>es necesario junto con el otro de Certificate y PrivateKey</translation>
    </message>
    <message>
        <source>The archive&apos;s setup cannot be used: %1</source>
        <translation>La configuración del archivo no se puede usar: %1</translation>
    </message>
    <message>
        <source>This station cannot hear the archive&apos;s commitment reports on port %1: %2</source>
        <translation>Esta estación no puede recibir los informes de compromiso del archivo en el puerto %1: %2</translation>
    </message>
    <message>
        <source>The archive refused the recording: %1</source>
        <translation>El archivo rechazó la grabación: %1</translation>
    </message>
    <message>
        <source>The archive cannot be reached (%1); the recordings wait in the outbox.</source>
        <translation>No se puede llegar al archivo (%1); las grabaciones esperan en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive did not take a recording (%1); it waits in the outbox.</source>
        <translation>El archivo no aceptó una grabación (%1); espera en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive stored the recording but did not take the commitment request (%1); it waits in the outbox.</source>
        <translation>El archivo guardó la grabación pero no aceptó la solicitud de compromiso (%1); espera en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive did not commit to keeping the recording of %1 (reason %2); it stays in the outbox.</source>
        <translation>El archivo no se comprometió a conservar la grabación de %1 (motivo %2); se queda en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive has not confirmed keeping a recording in time; it stays in the outbox and is sent again.</source>
        <translation>El archivo no confirmó a tiempo que conserva una grabación; se queda en la bandeja de salida y se envía de nuevo.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>Lista de trabajo</translation>
    </message>
    <message>
        <source>Commitment</source>
        <translation>Compromiso de almacenamiento</translation>
    </message>
    <message>
        <source>The peer accepts none of the services this station needs (%1).</source>
        <translation>El otro extremo no acepta ninguno de los servicios que necesita esta estación (%1).</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>alcanzado</translation>
    </message>
    <message>
        <source>it does not know this station&apos;s AE title</source>
        <translation>no conoce el título AE de esta estación</translation>
    </message>
    <message>
        <source>its AE title is not the one set up here</source>
        <translation>su título AE no es el configurado aquí</translation>
    </message>
    <message>
        <source>it does not speak DICOM&apos;s application context</source>
        <translation>no habla el contexto de aplicación DICOM</translation>
    </message>
    <message>
        <source>it does not support the protocol version</source>
        <translation>no admite la versión del protocolo</translation>
    </message>
    <message>
        <source>it is busy</source>
        <translation>está ocupado</translation>
    </message>
    <message>
        <source>it has too many connections</source>
        <translation>tiene demasiadas conexiones</translation>
    </message>
    <message>
        <source>it gave no reason</source>
        <translation>no dio ningún motivo</translation>
    </message>
    <message>
        <source>its network layer gave no reason</source>
        <translation>su capa de red no dio ningún motivo</translation>
    </message>
    <message>
        <source>refused the connection for good: %1</source>
        <translation>rechazó la conexión de forma definitiva: %1</translation>
    </message>
    <message>
        <source>refused the connection for now: %1</source>
        <translation>rechazó la conexión por ahora: %1</translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation>sin respuesta dentro del tiempo límite</translation>
    </message>
    <message>
        <source>nothing answers at %1 on that port</source>
        <translation>nada responde en %1 en ese puerto</translation>
    </message>
    <message>
        <source>the connection failed: %1</source>
        <translation>la conexión falló: %1</translation>
    </message>
    <message>
        <source>is %1 bytes long; at most %2 fit</source>
        <translation>ocupa %1 bytes; caben como máximo %2</translation>
    </message>
    <message>
        <source>may hold only capital letters A-Z, digits, spaces and underscores</source>
        <translation>solo puede contener mayúsculas A-Z, cifras, espacios y guiones bajos</translation>
    </message>
    <message>
        <source>may hold only digits and dots</source>
        <translation>solo puede contener cifras y puntos</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which separates the parts of a name in DICOM</source>
        <translation>contiene «%1», que en DICOM separa las partes de un nombre</translation>
    </message>
    <message>
        <source>The recording holds %1 picture bytes instead of %2.</source>
        <translation>La grabación contiene %1 bytes de imagen en lugar de %2.</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>family and given name together are %1 bytes long; at most %2 fit</source>
        <translation>apellido y nombre juntos ocupan %1 bytes; caben como máximo %2</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID del paciente</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>is none of M, F and O</source>
        <translation>no es ninguno de M, F y O</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Study Instance UID</source>
        <translation>Study Instance UID</translation>
    </message>
    <message>
        <source>Requested procedure ID</source>
        <translation>ID del procedimiento solicitado</translation>
    </message>
    <message>
        <source>Requested procedure</source>
        <translation>Procedimiento solicitado</translation>
    </message>
    <message>
        <source>Scheduled step ID</source>
        <translation>ID del paso programado</translation>
    </message>
    <message>
        <source>Scheduled step</source>
        <translation>Paso programado</translation>
    </message>
    <message>
        <source>answered the echo with status 0x%1</source>
        <translation>respondió al eco con el estado 0x%1</translation>
    </message>
    <message>
        <source>A recording in the outbox cannot be read (%1); it stays there.</source>
        <translation>Una grabación de la bandeja de salida no se puede leer (%1); se queda allí.</translation>
    </message>
    <message>
        <source>the archive answered status 0x%1</source>
        <translation>el archivo respondió con el estado 0x%1</translation>
    </message>
    <message>
        <source>the archive does not offer storage commitment</source>
        <translation>el archivo no ofrece compromiso de almacenamiento</translation>
    </message>
    <message>
        <source>the commitment request could not be made</source>
        <translation>no se pudo crear la solicitud de compromiso</translation>
    </message>
    <message>
        <source>the archive refused the commitment request (status 0x%1)</source>
        <translation>el archivo rechazó la solicitud de compromiso (estado 0x%1)</translation>
    </message>
    <message>
        <source>The worklist did not answer: %1</source>
        <translation>La lista de trabajo no respondió: %1</translation>
    </message>
    <message>
        <source>The worklist refused the query (status 0x%1).</source>
        <translation>La lista de trabajo rechazó la consulta (estado 0x%1).</translation>
    </message>
    <message>
        <source>The search must not hold a backslash.</source>
        <translation>La búsqueda no debe contener una barra invertida.</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1</source>
        <translation>No se puede llegar a la lista de trabajo: %1</translation>
    </message>
    <message>
        <source>the peer closed the connection without answering (does its port expect TLS?)</source>
        <translation>el otro extremo cerró la conexión sin responder (¿su puerto espera TLS?)</translation>
    </message>
    <message>
        <source>TLS needs the file of trusted certificates (TrustedCertificates).</source>
        <translation>TLS necesita el archivo de certificados de confianza (TrustedCertificates).</translation>
    </message>
    <message>
        <source>To hear the archive&apos;s reports over TLS, this station needs its own certificate and key.</source>
        <translation>Para recibir los informes del archivo por TLS, esta estación necesita su propio certificado y clave.</translation>
    </message>
    <message>
        <source>TLS cannot be set up on this computer.</source>
        <translation>TLS no se puede configurar en este ordenador.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has expired</source>
        <translation>el certificado del archivo ha caducado</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not valid yet</source>
        <translation>el certificado del archivo aún no es válido</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate does not chain to the trusted certificates</source>
        <translation>el certificado del archivo no se encadena con los certificados de confianza</translation>
    </message>
    <message>
        <source>the archive does not trust this station&apos;s certificate</source>
        <translation>el archivo no confía en el certificado de esta estación</translation>
    </message>
    <message>
        <source>the archive asks for this station&apos;s certificate (Certificate, PrivateKey)</source>
        <translation>el archivo pide el certificado de esta estación (Certificate, PrivateKey)</translation>
    </message>
    <message>
        <source>the archive finds this station&apos;s certificate expired</source>
        <translation>para el archivo el certificado de esta estación ha caducado</translation>
    </message>
    <message>
        <source>the archive ended the TLS connection: %1</source>
        <translation>el archivo terminó la conexión TLS: %1</translation>
    </message>
    <message>
        <source>the archive does not speak TLS on this port</source>
        <translation>el archivo no habla TLS en este puerto</translation>
    </message>
    <message>
        <source>the TLS handshake failed: %1</source>
        <translation>el establecimiento de TLS falló: %1</translation>
    </message>
    <message>
        <source>The private key file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>El archivo de clave privada %1 lo pueden leer otros usuarios; solo usted debe poder leerlo (chmod 600).</translation>
    </message>
    <message>
        <source>The private key file %1 cannot be used: %2</source>
        <translation>El archivo de clave privada %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read.</source>
        <translation>Los certificados de confianza de %1 no se pueden leer.</translation>
    </message>
    <message>
        <source>The private key in %1 cannot be read (a key protected by a passphrase cannot be used).</source>
        <translation>La clave privada de %1 no se puede leer (no se puede usar una clave protegida por frase de contraseña).</translation>
    </message>
    <message>
        <source>The certificate in %1 cannot be read.</source>
        <translation>El certificado de %1 no se puede leer.</translation>
    </message>
    <message>
        <source>The private key in %1 does not belong to the certificate in %2.</source>
        <translation>La clave privada de %1 no corresponde al certificado de %2.</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>no es ninguno de %1</translation>
    </message>
    <message>
        <source>holds a colon</source>
        <translation>contiene dos puntos</translation>
    </message>
    <message>
        <source>names no program</source>
        <translation>no nombra ningún programa</translation>
    </message>
    <message>
        <source>is not an https:// address</source>
        <translation>no es una dirección https://</translation>
    </message>
    <message>
        <source>holds a user name or password; give them as Authorization</source>
        <translation>contiene un usuario o una contraseña; indíquelos en Authorization</translation>
    </message>
    <message>
        <source>holds a query or fragment</source>
        <translation>contiene una consulta o un fragmento</translation>
    </message>
    <message>
        <source>uses plain http:// to another computer; only https:// keeps the recordings private</source>
        <translation>usa http:// sin cifrar hacia otro ordenador; solo https:// mantiene privadas las grabaciones</translation>
    </message>
    <message>
        <source>is needed for %1 login</source>
        <translation>es necesario para el inicio de sesión %1</translation>
    </message>
    <message>
        <source>No worklist is set up.</source>
        <translation>No hay ninguna lista de trabajo configurada.</translation>
    </message>
    <message>
        <source>No login for the archive could be made (%1); the recordings wait in the outbox.</source>
        <translation>No se pudo obtener el inicio de sesión del archivo (%1); las grabaciones esperan en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive&apos;s login cannot be made: %1</source>
        <translation>No se puede obtener el inicio de sesión del archivo: %1</translation>
    </message>
    <message>
        <source>The archive kept the recording of %1 with a %2.</source>
        <translation>El archivo guardó la grabación de %1 con %2.</translation>
    </message>
    <message>
        <source>The archive did not store the recording of %1 (%2); it stays in the outbox.</source>
        <translation>El archivo no guardó la grabación de %1 (%2); permanece en la bandeja de salida.</translation>
    </message>
    <message>
        <source>The archive did not confirm the recording of %1 (%2); it stays in the outbox and is sent again.</source>
        <translation>El archivo no confirmó la grabación de %1 (%2); permanece en la bandeja de salida y se envía de nuevo.</translation>
    </message>
    <message>
        <source>The archive refused this station&apos;s login (%1). Nothing more is sent until the setup changes or you retry.</source>
        <translation>El archivo rechazó el inicio de sesión de esta estación (%1). No se envía nada más hasta que cambie la configuración o lo vuelva a intentar.</translation>
    </message>
    <message>
        <source>No archive over DICOMweb is set up.</source>
        <translation>No hay ningún archivo DICOMweb configurado.</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is made out for another host name than %1</source>
        <translation>el certificado del archivo está emitido para otro nombre de host distinto de %1</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate is not trusted (%1)</source>
        <translation>el certificado del archivo no es de confianza (%1)</translation>
    </message>
    <message>
        <source>The trusted certificates in %1 cannot be read: %2</source>
        <translation>Los certificados de confianza de %1 no se pueden leer: %2</translation>
    </message>
    <message>
        <source>%1 did not answer in time</source>
        <translation>%1 no respondió a tiempo</translation>
    </message>
    <message>
        <source>the TLS handshake failed; the archive may ask for this station&apos;s certificate (Certificate, PrivateKey): %1</source>
        <translation>falló el establecimiento de TLS; puede que el archivo pida el certificado de esta estación (Certificate, PrivateKey): %1</translation>
    </message>
    <message>
        <source>%1 refused the connection</source>
        <translation>%1 rechazó la conexión</translation>
    </message>
    <message>
        <source>the host %1 was not found</source>
        <translation>no se encontró el host %1</translation>
    </message>
    <message>
        <source>%1 closed the connection</source>
        <translation>%1 cerró la conexión</translation>
    </message>
    <message>
        <source>The password file %1 can be read by other users; only you may be able to read it (chmod 600).</source>
        <translation>Otros usuarios pueden leer el archivo de contraseña %1; solo usted debe poder leerlo (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 cannot be used: %2</source>
        <translation>El archivo de contraseña %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The password file %1 cannot be read: %2</source>
        <translation>El archivo de contraseña %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>The password file %1 does not hold one line.</source>
        <translation>El archivo de contraseña %1 no contiene una sola línea.</translation>
    </message>
    <message>
        <source>The token command %1 cannot be started: %2</source>
        <translation>El comando del token %1 no se puede iniciar: %2</translation>
    </message>
    <message>
        <source>The token command %1 did not end within %2 seconds.</source>
        <translation>El comando del token %1 no terminó en %2 segundos.</translation>
    </message>
    <message>
        <source>The token command %1 printed more than a token.</source>
        <translation>El comando del token %1 imprimió más que un token.</translation>
    </message>
    <message>
        <source>The token command %1 failed (exit status %2).</source>
        <translation>El comando del token %1 falló (estado de salida %2).</translation>
    </message>
    <message>
        <source>The token command %1 printed no token on one line.</source>
        <translation>El comando del token %1 no imprimió un token en una línea.</translation>
    </message>
    <message>
        <source>the archive refused the login (%1)</source>
        <translation>el archivo rechazó el inicio de sesión (%1)</translation>
    </message>
    <message>
        <source>no DICOMweb service at this address: %1</source>
        <translation>no hay ningún servicio DICOMweb en esta dirección: %1</translation>
    </message>
    <message>
        <source>the request was too large for the archive: %1</source>
        <translation>la solicitud era demasiado grande para el archivo: %1</translation>
    </message>
    <message>
        <source>the archive does not take DICOM files: %1</source>
        <translation>el archivo no acepta archivos DICOM: %1</translation>
    </message>
    <message>
        <source>the archive points elsewhere (%1); set its address as the URL</source>
        <translation>el archivo remite a otro lugar (%1); indique esa dirección como URL</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) names no stored recording</source>
        <translation>la respuesta del archivo (%1) no nombra ninguna grabación guardada</translation>
    </message>
    <message>
        <source>failure reason %1</source>
        <translation>motivo del fallo %1</translation>
    </message>
    <message>
        <source>warning %1</source>
        <translation>advertencia %1</translation>
    </message>
    <message>
        <source>the archive&apos;s answer (%1) does not name it</source>
        <translation>la respuesta del archivo (%1) no la nombra</translation>
    </message>
    <message>
        <source>the answer is not DICOMweb&apos;s (%1): no DICOMweb service at this address</source>
        <translation>la respuesta no es de DICOMweb (%1): no hay ningún servicio DICOMweb en esta dirección</translation>
    </message>
    <message>
        <source>out of resources</source>
        <translation>sin recursos</translation>
    </message>
    <message>
        <source>the data set does not match the SOP class</source>
        <translation>el conjunto de datos no corresponde a la clase SOP</translation>
    </message>
    <message>
        <source>the archive cannot understand it</source>
        <translation>el archivo no puede entenderlo</translation>
    </message>
    <message>
        <source>the transfer syntax is not supported</source>
        <translation>la sintaxis de transferencia no es compatible</translation>
    </message>
    <message>
        <source>processing failure</source>
        <translation>fallo de procesamiento</translation>
    </message>
    <message>
        <source>the SOP class is not supported</source>
        <translation>la clase SOP no es compatible</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>no autorizado</translation>
    </message>
    <message>
        <source>some values were changed</source>
        <translation>se cambiaron algunos valores</translation>
    </message>
    <message>
        <source>some elements were discarded</source>
        <translation>se descartaron algunos elementos</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>the archive&apos;s certificate has been revoked</source>
        <translation>el certificado del archivo ha sido revocado</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>el programa está terminando</translation>
    </message>
    <message>
        <source>the archive answered with more than a DICOMweb service says</source>
        <translation>el archivo respondió con más de lo que dice un servicio DICOMweb</translation>
    </message>
    <message>
        <source>the TLS handshake failed: the archive may not trust this station&apos;s certificate</source>
        <translation>falló el establecimiento de TLS: puede que el archivo no confíe en el certificado de esta estación</translation>
    </message>
    <message>
        <source>it is too large to hold a password</source>
        <translation>es demasiado grande para contener una contraseña</translation>
    </message>
    <message>
        <source>The token command names no program.</source>
        <translation>El comando del token no nombra ningún programa.</translation>
    </message>
    <message>
        <source>The token command was stopped: the program is ending.</source>
        <translation>El comando del token se detuvo: el programa está terminando.</translation>
    </message>
    <message>
        <source>the archive&apos;s answer is not a DICOMweb search answer</source>
        <translation>la respuesta del archivo no es una respuesta de búsqueda DICOMweb</translation>
    </message>
    <message>
        <source>reached; the DICOMweb service answered</source>
        <translation>alcanzado; el servicio DICOMweb respondió</translation>
    </message>
</context>
<context>
    <name>ArchiveModule</name>
    <message>
        <source>%1 was not found in %2</source>
        <translation>No se encontró %1 en %2</translation>
    </message>
    <message>
        <source>The archive&apos;s part of TQ-5 Print could not be loaded, so nothing can be sent to the archive; reinstalling the program mends this.
%1</source>
        <translation>No se pudo cargar la parte de archivo de TQ-5 Print, por lo que no se puede enviar nada al archivo; reinstalar el programa lo soluciona.
%1</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>%1, section [Archive]:
%2
These values cannot be used; mend them with Settings, Archive...</source>
        <translation>%1, sección [Archive]:
%2
Estos valores no se pueden usar; corríjalos en Configuración, Archivo...</translation>
    </message>
    <message>
        <source>The archive&apos;s setup could not be saved:
%1</source>
        <translation>No se pudo guardar la configuración del archivo:
%1</translation>
    </message>
    <message>
        <source>The recording was not sent to the archive:
%1</source>
        <translation>La grabación no se envió al archivo:
%1</translation>
    </message>
    <message>
        <source>%1
The recording waits in the outbox until the archive&apos;s setup is mended (Settings, Archive...).</source>
        <translation>%1
La grabación espera en la bandeja de salida hasta que se corrija la configuración del archivo (Configuración, Archivo...).</translation>
    </message>
</context>
<context>
    <name>ArchiveSetupDialog</name>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Station AE title:</source>
        <translation>Título AE de la e&amp;stación:</translation>
    </message>
    <message>
        <source>Archive &amp;host:</source>
        <translation>&amp;Host del archivo:</translation>
    </message>
    <message>
        <source>Archive &amp;port:</source>
        <translation>&amp;Puerto del archivo:</translation>
    </message>
    <message>
        <source>Archive AE &amp;title:</source>
        <translation>&amp;Título AE del archivo:</translation>
    </message>
    <message>
        <source>&amp;Worklist host:</source>
        <translation>Host de la &amp;lista de trabajo:</translation>
    </message>
    <message>
        <source>Worklist po&amp;rt:</source>
        <translation>Puerto de la lista de t&amp;rabajo:</translation>
    </message>
    <message>
        <source>Worklist AE t&amp;itle:</source>
        <translation>Título AE de la l&amp;ista de trabajo:</translation>
    </message>
    <message>
        <source>Commitme&amp;nt report port:</source>
        <translation>Puerto del i&amp;nforme de compromiso:</translation>
    </message>
    <message>
        <source>Mo&amp;dality:</source>
        <translation>Mo&amp;dalidad:</translation>
    </message>
    <message>
        <source>Instit&amp;ution:</source>
        <translation>Instit&amp;ución:</translation>
    </message>
    <message>
        <source>empty: the archive&apos;s</source>
        <translation>vacío: el del archivo</translation>
    </message>
    <message>
        <source>empty: no archive</source>
        <translation>vacío: sin archivo</translation>
    </message>
    <message>
        <source>Storage co&amp;mmitment</source>
        <translation>Co&amp;mpromiso de almacenamiento</translation>
    </message>
    <message>
        <source>A recording leaves the outbox only once the archive reports that it keeps it.</source>
        <translation>Una grabación sale de la bandeja de salida solo cuando el archivo informa de que la conserva.</translation>
    </message>
    <message>
        <source>Values that cannot be kept</source>
        <translation>Valores que no se pueden guardar</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>Pro&amp;bar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No archive host is given: there is nothing to test.</source>
        <translation>No se ha indicado ningún host del archivo: no hay nada que probar.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Trusted certi&amp;ficates:</source>
        <translation>Certificados de confian&amp;za:</translation>
    </message>
    <message>
        <source>Station certific&amp;ate:</source>
        <translation>Certificado de la &amp;estación:</translation>
    </message>
    <message>
        <source>Private &amp;key:</source>
        <translation>Cla&amp;ve privada:</translation>
    </message>
    <message>
        <source>Use T&amp;LS</source>
        <translation>Usar ci&amp;frado TLS</translation>
    </message>
    <message>
        <source>Every connection to the archive and the worklist, and the archive&apos;s report, is encrypted and both ends show a certificate.</source>
        <translation>Cada conexión con el archivo y la lista de trabajo, y el informe del archivo, va cifrada y ambos extremos presentan un certificado.</translation>
    </message>
    <message>
        <source>PEM file with the hospital&apos;s certificate authority</source>
        <translation>Archivo PEM con la autoridad de certificación del hospital</translation>
    </message>
    <message>
        <source>PEM file; empty: the archive asks for none</source>
        <translation>Archivo PEM; vacío: el archivo no pide ninguno</translation>
    </message>
    <message>
        <source>PEM file readable by you only, without a passphrase</source>
        <translation>Archivo PEM legible solo por usted, sin frase de contraseña</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Chooses the file for the certificate or key field last in use.</source>
        <translation>Elige el archivo para el último campo de certificado o clave usado.</translation>
    </message>
    <message>
        <source>PEM files (*.pem *.crt *.key)</source>
        <translation>Archivos PEM (*.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Archive reached &amp;via:</source>
        <translation>Vía de acces&amp;o:</translation>
    </message>
    <message>
        <source>&amp;HTTPS address:</source>
        <translation>Dirección &amp;HTTPS:</translation>
    </message>
    <message>
        <source>Lo&amp;gin:</source>
        <translation>I&amp;nicio de sesión:</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>No&amp;mbre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password file:</source>
        <translation>Archivo de con&amp;traseña:</translation>
    </message>
    <message>
        <source>&amp;Token command:</source>
        <translation>Comando del to&amp;ken:</translation>
    </message>
    <message>
        <source>DICOM (associations)</source>
        <translation>DICOM (asociaciones)</translation>
    </message>
    <message>
        <source>DICOMweb (HTTPS)</source>
        <translation>DICOMweb (HTTPS)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Basic: user name and password</source>
        <translation>Basic: usuario y contraseña</translation>
    </message>
    <message>
        <source>Bearer: token from a command</source>
        <translation>Bearer: token de un comando</translation>
    </message>
    <message>
        <source>https://pacs.example.org/dicom-web</source>
        <translation>https://pacs.example.org/dicom-web</translation>
    </message>
    <message>
        <source>file readable by you only, holding the password</source>
        <translation>archivo legible solo por usted, con la contraseña</translation>
    </message>
    <message>
        <source>program and arguments that print an access token</source>
        <translation>programa y argumentos que imprimen un token de acceso</translation>
    </message>
    <message>
        <source>Run without a shell at the start of each delivery and once more when the archive refuses the token; what it prints is the token.</source>
        <translation>Se ejecuta sin shell al comienzo de cada envío y una vez más cuando el archivo rechaza el token; lo que imprime es el token.</translation>
    </message>
    <message>
        <source>No service URL is given: there is nothing to test.</source>
        <translation>No se ha indicado ninguna URL de servicio: no hay nada que probar.</translation>
    </message>
</context>
<context>
    <name>ArchiveStatus</name>
    <message>
        <source>1 recording waiting for the archive</source>
        <translation>1 grabación esperando al archivo</translation>
    </message>
    <message>
        <source>%1 recordings waiting for the archive</source>
        <translation>%1 grabaciones esperando al archivo</translation>
    </message>
    <message>
        <source>Stored in the archive: %1, %2</source>
        <translation>Guardado en el archivo: %1, %2</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>A waveform is being read from the device. The dropped file %1 was not opened; drop it again once the waveform is shown.</source>
        <translation>Se está leyendo una forma de onda del dispositivo. El archivo soltado %1 no se ha abierto; suéltelo de nuevo cuando se muestre la forma de onda.</translation>
    </message>
    <message>
        <source>%1: %2
The settings in this file cannot be used: TQ-5 Print starts with its default settings and will not write over the file.</source>
        <translation>%1: %2
No se puede usar la configuración de este archivo: TQ-5 Print se inicia con la configuración predeterminada y no sobrescribirá el archivo.</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be set to start at log-in:
%1</source>
        <translation>No se pudo configurar TQ-5 Print para que se inicie al iniciar sesión:
%1</translation>
    </message>
    <message>
        <source>TQ-5 Print could not be kept from starting at log-in:
%1</source>
        <translation>No se pudo impedir que TQ-5 Print se inicie al iniciar sesión:
%1</translation>
    </message>
    <message>
        <source>%1: %2.
The file was not opened as a recording; the waveform shown stays as it was.</source>
        <translation>%1: %2.
El archivo no se ha abierto como grabación; la forma de onda mostrada queda como estaba.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running. The file %1 was handed to it and opens in its window.</source>
        <translation>TQ-5 Print ya está en marcha. Se le ha pasado el archivo %1, que se abre en su ventana.</translation>
    </message>
    <message>
        <source>TQ-5 Print is already running, but it did not answer: the file %1 was not opened. Drop it on its window.</source>
        <translation>TQ-5 Print ya está en marcha, pero no ha respondido: el archivo %1 no se ha abierto. Suéltelo sobre su ventana.</translation>
    </message>
    <message>
        <source>A waveform is being read from the device. The file %1, given to TQ-5 Print when it was started again, was not opened; open it again once the waveform is shown.</source>
        <translation>Se está leyendo una forma de onda del dispositivo. El archivo %1, pasado a TQ-5 Print al iniciarlo de nuevo, no se ha abierto; ábralo de nuevo cuando se muestre la forma de onda.</translation>
    </message>
    <message>
        <source>The recording received from the device could not be kept as a file:
%1
%2
It is still shown: save it before you clear it or close the window.</source>
        <translation>La grabación recibida del dispositivo no se pudo conservar como archivo:
%1
%2
Sigue en pantalla: guárdela antes de borrarla o de cerrar la ventana.</translation>
    </message>
    <message>
        <source>The settings were not saved:
%1
TQ-5 Print ends; the file is left as it was.</source>
        <translation>La configuración no se ha guardado:
%1
TQ-5 Print se cierra; el archivo queda como estaba.</translation>
    </message>
    <message>
        <source>%1: %2
TQ-5 Print cannot tell whether it is already running. It starts anyway; start it only once.</source>
        <translation>%1: %2
TQ-5 Print no puede saber si ya está en ejecución. Se inicia de todos modos; inícielo solo una vez.</translation>
    </message>
</context>
<context>
    <name>PatientText</name>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>Patient ID: %1</source>
        <translation>ID del paciente: %1</translation>
    </message>
    <message>
        <source>Born: %1</source>
        <translation>Nacimiento: %1</translation>
    </message>
    <message>
        <source>Sex: %1</source>
        <translation>Sexo: %1</translation>
    </message>
    <message>
        <source>Accession number: %1</source>
        <translation>Número de acceso: %1</translation>
    </message>
    <message>
        <source>Procedure: %1</source>
        <translation>Procedimiento: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Programado: %1</translation>
    </message>
    <message>
        <source>Entered by hand: a new study</source>
        <translation>Introducido a mano: un estudio nuevo</translation>
    </message>
    <message>
        <source>The birth date is not a date of the form YYYY-MM-DD.</source>
        <translation>La fecha de nacimiento no es una fecha de la forma AAAA-MM-DD (YYYY-MM-DD).</translation>
    </message>
    <message>
        <source>The birth date lies in the future.</source>
        <translation>La fecha de nacimiento está en el futuro.</translation>
    </message>
</context>
<context>
    <name>PrintNotices</name>
    <message>
        <source>%1: %2
The printed file was not written; a file that was there is left as it was.</source>
        <translation>%1: %2
El archivo de impresión no se ha escrito; un archivo que ya existía queda como estaba.</translation>
    </message>
    <message>
        <source>The print system (%1) does not answer. Nothing was printed; try again once the printer is back.</source>
        <translation>El sistema de impresión (%1) no responde. No se ha impreso nada; inténtelo de nuevo cuando la impresora vuelva a estar disponible.</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1, column %2: byte %3 is binary data, not the text of a recording</source>
        <translation>línea %1, columna %2: el byte %3 es un dato binario, no el texto de una grabación</translation>
    </message>
    <message>
        <source>line 1 is not a picture row of 640 hexadecimal digits: this is not a recording</source>
        <translation>la línea 1 no es una fila de imagen de 640 dígitos hexadecimales: esto no es una grabación</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a hexadecimal digit</source>
        <translation>línea %1, columna %2: %3 no es un dígito hexadecimal</translation>
    </message>
    <message>
        <source>line %1 holds %2 digits, not the 640 of a picture row</source>
        <translation>la línea %1 tiene %2 dígitos, no los 640 de una fila de imagen</translation>
    </message>
    <message>
        <source>line %1 is longer than the 640 digits of a picture row</source>
        <translation>la línea %1 es más larga que los 640 dígitos de una fila de imagen</translation>
    </message>
    <message>
        <source>line %1 is cut off after %2 digits: the file ends inside a picture row</source>
        <translation>la línea %1 se corta tras %2 dígitos: el archivo termina dentro de una fila de imagen</translation>
    </message>
    <message>
        <source>the file ends at line %1, after %2 of the 240 picture rows and without the end mark “ZE”</source>
        <translation>el archivo termina en la línea %1, tras %2 de las 240 filas de imagen y sin la marca final «ZE»</translation>
    </message>
    <message>
        <source>line %1 is not the end mark “ZE” that follows the 240 picture rows</source>
        <translation>la línea %1 no es la marca final «ZE» que sigue a las 240 filas de imagen</translation>
    </message>
    <message>
        <source>line %1: text follows the end mark “ZE”</source>
        <translation>línea %1: hay texto después de la marca final «ZE»</translation>
    </message>
</context>
<context>
    <name>SendDialog</name>
    <message>
        <source>Send to the archive</source>
        <translation>Enviar al archivo</translation>
    </message>
    <message>
        <source>From the &amp;worklist</source>
        <translation>De la &amp;lista de trabajo</translation>
    </message>
    <message>
        <source>&amp;Enter by hand</source>
        <translation>&amp;Introducir a mano</translation>
    </message>
    <message>
        <source>Searc&amp;h:</source>
        <translation>Bús&amp;queda:</translation>
    </message>
    <message>
        <source>name or patient ID; * and ? as wildcards</source>
        <translation>nombre o ID del paciente; * y ? como comodines</translation>
    </message>
    <message>
        <source>Fin&amp;d</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID del paciente</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Accession number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Today&apos;s worklist</source>
        <translation>Lista de trabajo de hoy</translation>
    </message>
    <message>
        <source>Patient entered by hand</source>
        <translation>Paciente introducido a mano</translation>
    </message>
    <message>
        <source>Scheduled &amp;patients:</source>
        <translation>Pacientes progra&amp;mados:</translation>
    </message>
    <message>
        <source>Scheduled patients</source>
        <translation>Pacientes programados</translation>
    </message>
    <message>
        <source>&amp;Family name:</source>
        <translation>A&amp;pellidos:</translation>
    </message>
    <message>
        <source>&amp;Given name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Patient &amp;ID:</source>
        <translation>I&amp;D del paciente:</translation>
    </message>
    <message>
        <source>&amp;Birth date:</source>
        <translation>&amp;Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <translation>Se&amp;xo:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Chosen patient</source>
        <translation>Paciente elegido</translation>
    </message>
    <message>
        <source>&amp;Laterality:</source>
        <translation>Lateralid&amp;ad:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>both</source>
        <translation>ambas</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>Why the recording cannot be sent</source>
        <translation>Por qué no se puede enviar la grabación</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Asking the worklist...</source>
        <translation>Consultando la lista de trabajo...</translation>
    </message>
    <message>
        <source>The worklist cannot be reached: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>No se puede acceder a la lista de trabajo: %1
Introduzca el paciente a mano o pruebe Actualizar.</translation>
    </message>
    <message>
        <source>No patient is on the worklist for this search.</source>
        <translation>No hay ningún paciente en la lista de trabajo para esta búsqueda.</translation>
    </message>
    <message>
        <source>1 answer of the worklist could not be used and is left out.</source>
        <translation>1 respuesta de la lista de trabajo no se pudo usar y se omite.</translation>
    </message>
    <message>
        <source>%1 answers of the worklist could not be used and are left out.</source>
        <translation>%1 respuestas de la lista de trabajo no se pudieron usar y se omiten.</translation>
    </message>
    <message>
        <source>No patient chosen yet.</source>
        <translation>Aún no se ha elegido ningún paciente.</translation>
    </message>
    <message>
        <source>Choose a patient from the worklist, or enter one by hand.</source>
        <translation>Elija un paciente de la lista de trabajo o introduzca uno a mano.</translation>
    </message>
    <message>
        <source>From the &amp;archive</source>
        <translation>De&amp;l archivo</translation>
    </message>
    <message>
        <source>part of the name, or the patient ID</source>
        <translation>parte del nombre o el ID del paciente</translation>
    </message>
    <message>
        <source>Last study</source>
        <translation>Último estudio</translation>
    </message>
    <message>
        <source>The archive&apos;s patients</source>
        <translation>Pacientes del archivo</translation>
    </message>
    <message>
        <source>The archive&apos;s &amp;patients:</source>
        <translation>Pacientes del a&amp;rchivo:</translation>
    </message>
    <message>
        <source>Asking the archive...</source>
        <translation>Consultando el archivo...</translation>
    </message>
    <message>
        <source>The archive cannot be asked: %1
Enter the patient by hand, or try Refresh.</source>
        <translation>No se puede consultar el archivo: %1
Introduzca el paciente a mano o pruebe Actualizar.</translation>
    </message>
    <message>
        <source>The archive holds no patient for this search.</source>
        <translation>El archivo no tiene ningún paciente para esta búsqueda.</translation>
    </message>
    <message>
        <source>More patients match than are listed; narrow the search.</source>
        <translation>Coinciden más pacientes de los que se muestran; precise la búsqueda.</translation>
    </message>
    <message>
        <source>1 answer of the archive could not be used and is left out.</source>
        <translation>1 respuesta del archivo no se pudo usar y se omite.</translation>
    </message>
    <message>
        <source>%1 answers of the archive could not be used and are left out.</source>
        <translation>%1 respuestas del archivo no se pudieron usar y se omiten.</translation>
    </message>
    <message>
        <source>Choose a patient from the archive&apos;s list, or enter one by hand.</source>
        <translation>Elija un paciente de la lista del archivo o introduzca uno a mano.</translation>
    </message>
</context>
<context>
    <name>SerialAccessNotice</name>
    <message>
        <source>TQ-5 Print is not allowed to open the serial port %1 (%2).
Ask the administrator to install the udev rule of TQ-5 Print, then plug the device in again; or ask to be added to the group &quot;dialout&quot;, then log in again.</source>
        <translation>TQ-5 Print no tiene permiso para abrir el puerto serie %1 (%2).
Pida al administrador que instale la regla udev de TQ-5 Print y vuelva a conectar el dispositivo; o pida que le añadan al grupo «dialout» y vuelva a iniciar sesión.</translation>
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
        <translation>&amp;Seleccionar puerto COM</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation> Forma de onda</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Configuración</translation>
    </message>
    <message>
        <source>Start&amp;up</source>
        <translation>&amp;Autoinicio</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Searc&amp;h</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>S&amp;eleccionar</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>Co&amp;nfiguración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Re&amp;verse B/W</source>
        <translation>Inver&amp;tir B/N</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>No recording</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>A recording received at %1</source>
        <translation>Registro recibido a las %1</translation>
    </message>
    <message>
        <source>A recording from a file</source>
        <translation>Registro de un archivo</translation>
    </message>
    <message>
        <source>Close and exit</source>
        <translation>Cerrar y salir</translation>
    </message>
    <message>
        <source>Save and print</source>
        <translation>Guardar e imprimir</translation>
    </message>
    <message>
        <source>Reading a recording from the device</source>
        <translation>Leyendo un registro del dispositivo</translation>
    </message>
    <message>
        <source>Showing the recording received at %1</source>
        <translation>Muestra el registro recibido a las %1</translation>
    </message>
    <message>
        <source>Showing a recording from a file</source>
        <translation>Muestra un registro de un archivo</translation>
    </message>
    <message>
        <source>Waiting for the device</source>
        <translation>Esperando al dispositivo</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>Arc&amp;hivo...</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>En&amp;viar</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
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
        <translation>Mensaje.
¿Imprimir la forma de onda?
Puerto COM seleccionado：
No se encontró ningún puerto COM.
¿Seguro que desea salir?
Reinicie TQ-5 Print para activar el nuevo idioma.
Este Doppler no es compatible.
Enviar comando de consulta de versión.
Puerto COM desconectado.
TQ-5 Print
Error de impresión.
TQ5 Print ya está en ejecución.
¿Sobrescribir el archivo?
Nombre:
Fecha:
Notas:</translation>
    </message>
</context>
<context>
    <name>TFrmWait</name>
    <message>
        <source>%1 of %2 rows, %3 s left</source>
        <translation>%1 de %2 filas, quedan %3 s</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Reading waveform...</source>
        <translation>Leyendo forma de onda...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
