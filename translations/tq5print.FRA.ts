<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>FileNotices</name>
    <message>
        <source>A waveform is being read from the device. The dropped file %1 was not opened; drop it again once the waveform is shown.</source>
        <translation>Une forme d&apos;onde est en cours de lecture depuis l&apos;appareil. Le fichier déposé %1 n&apos;a pas été ouvert&#xa0;; déposez-le à nouveau une fois la forme d&apos;onde affichée.</translation>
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
