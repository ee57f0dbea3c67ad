<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
        <source>The recording received from the device could not be kept as a file:
%1
%2
It is still shown: save it before you clear it or close the window.</source>
        <translation>La grabación recibida del dispositivo no se pudo conservar como archivo:
%1
%2
Sigue en pantalla: guárdela antes de borrarla o de cerrar la ventana.</translation>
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
        <source>Scheduled &amp;patients:</source>
        <translation>Pacientes progra&amp;mados:</translation>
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
