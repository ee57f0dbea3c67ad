<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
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
