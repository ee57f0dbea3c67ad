<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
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
