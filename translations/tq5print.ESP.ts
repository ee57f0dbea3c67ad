<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
