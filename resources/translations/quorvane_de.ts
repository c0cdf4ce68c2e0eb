<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountTest</name>
    <message>
        <source>Test failed.<byte value="xd"/>
<byte value="xd"/>
Twilio Account SID, Auth Token and/or Phone Number are incorrect. Please check your settings.<byte value="xd"/>
%1</source>
        <translation>Test fehlgeschlagen.<byte value="xd"/>
<byte value="xd"/>
Twilio Account SID, Auth Token und/oder Telefonnummer sind nicht korrekt. Bitte überprüfen Sie Ihre Einstellungen.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Test erfolgreich.</translation>
    </message>
</context>
<context>
    <name>AccountWindow</name>
    <message>
        <source>The account settings could not be saved: </source>
        <translation>Die Kontoeinstellungen konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>A Twilio Account is required to use this software. Here are some things to read.</source>
        <translation>Für dieses Programm brauchen Sie ein Twilio-Konto. Hier finden Sie Hinweise dazu.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Video Mini-instructions</source>
        <translation>Kurzanleitung als Video</translation>
    </message>
    <message>
        <source>Enter Your Twilio Account SID</source>
        <translation>Ihre Twilio Account SID eingeben</translation>
    </message>
    <message>
        <source>Enter Your Twilio Auth Token</source>
        <translation>Ihr Twilio Auth Token eingeben</translation>
    </message>
    <message>
        <source>Enter Your Twilio Phone Number With Country Code</source>
        <translation>Ihre Twilio-Telefonnummer mit Ländervorwahl eingeben</translation>
    </message>
    <message>
        <source>Enter Your Own Verified By Twilio Phone Number With Country Code</source>
        <translation>Ihre eigene, von Twilio verifizierte Telefonnummer mit Ländervorwahl eingeben</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Shows what to enter here, with an example.</source>
        <translation>Zeigt an einem Beispiel, was hier einzugeben ist.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Test Account Settings</source>
        <translation>Kontoeinstellungen testen</translation>
    </message>
    <message>
        <source>Enter your SID such as &apos;AC0a1b2c3d4e5f60718293a4b5c6d7e8f9&apos; here.</source>
        <translation>Geben Sie hier Ihre SID ein, zum Beispiel &apos;AC0a1b2c3d4e5f60718293a4b5c6d7e8f9&apos;.</translation>
    </message>
    <message>
        <source>Enter your token such as &apos;a0b1c2d3e4f5061728394a5b6c7d8e9f&apos; here.</source>
        <translation>Geben Sie hier Ihr Token ein, zum Beispiel &apos;a0b1c2d3e4f5061728394a5b6c7d8e9f&apos;.</translation>
    </message>
    <message>
        <source>Enter your Twilio number such as &apos;+15550100123&apos; here with Live Credentials.<byte value="xd"/>
<byte value="xd"/>
Use +15005550006 with Test Credentials.</source>
        <translation>Geben Sie hier mit Live-Zugangsdaten Ihre Twilio-Nummer ein, zum Beispiel &apos;+15550100123&apos;.<byte value="xd"/>
<byte value="xd"/>
Mit Test-Zugangsdaten verwenden Sie +15005550006.</translation>
    </message>
    <message>
        <source>Email %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>Your Auth Token is kept in a file only you can read: %1</source>
        <translation>Ihr Auth Token liegt in einer Datei, die nur Sie lesen können: %1</translation>
    </message>
</context>
<context>
    <name>BatchOperation</name>
    <message>
        <source>Nothing was sent: the Auth Token could not be read from the keyring (%1).</source>
        <translation>Es wurde nichts gesendet: Der Auth Token konnte nicht aus dem Schlüsselbund gelesen werden (%1).</translation>
    </message>
</context>
<context>
    <name>CountryCodeAction</name>
    <message>
        <source>Enter Country Code (for example 1, +1): </source>
        <translation>Ländervorwahl eingeben (zum Beispiel 1, +1): </translation>
    </message>
    <message>
        <source>Country Code must be numeric with optional leading +.</source>
        <translation>Die Ländervorwahl darf nur aus Ziffern bestehen, wahlweise mit einem + davor.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>If you are sending a text message to US or Canada, put a +1 in front of the number.<byte value="xd"/>
<byte value="xd"/>
Would you like to see numbers for other country codes?</source>
        <translation>Wenn Sie eine SMS in die USA oder nach Kanada senden, setzen Sie +1 vor die Nummer.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Vorwahlen anderer Länder sehen?</translation>
    </message>
</context>
<context>
    <name>CurlProcess</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Bitte warten.. %1</translation>
    </message>
</context>
<context>
    <name>DeliveryCheck</name>
    <message>
        <source>the provider could not be reached</source>
        <translation>der Anbieter war nicht erreichbar</translation>
    </message>
    <message>
        <source>no usable reply from the provider</source>
        <translation>keine verwertbare Antwort des Anbieters</translation>
    </message>
    <message>
        <source>the provider answered with HTTP status %1</source>
        <translation>der Anbieter antwortete mit HTTP-Status %1</translation>
    </message>
    <message>
        <source>the provider gave no message SID</source>
        <translation>der Anbieter hat keine Nachrichten-SID genannt</translation>
    </message>
</context>
<context>
    <name>DeliveryWindow</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Zustellung</translation>
    </message>
    <message>
        <source>Delivery can only be checked with live credentials.</source>
        <translation>Die Zustellung lässt sich nur mit Live-Zugangsdaten prüfen.</translation>
    </message>
    <message>
        <source>Delivered: %1, on the way: %2, not delivered: %3</source>
        <translation>Zugestellt: %1, unterwegs: %2, nicht zugestellt: %3</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Nicht geprüft: %1</translation>
    </message>
    <message>
        <source>, not checked: %1</source>
        <translation>, nicht geprüft: %1</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Quorvane</source>
        <extracomment>The program&apos;s name in the application menu and the software centre: a brand, kept as it is.</extracomment>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Bulk Text Message Sender</source>
        <extracomment>What kind of program it is, shown under or beside its name in the application menu.</extracomment>
        <translation>SMS-Massenversand</translation>
    </message>
    <message>
        <source>Send one text message to every number of a list through Twilio</source>
        <extracomment>The application menu&apos;s tooltip.</extracomment>
        <translation>Eine SMS über Twilio an alle Nummern einer Liste senden</translation>
    </message>
    <message>
        <source>SMS;text;message;Twilio;bulk;phone;</source>
        <extracomment>Words the application menu&apos;s search finds the program by: each ends with a semicolon, no spaces around them. Keep SMS and Twilio; the words need not match the English ones.</extracomment>
        <translation>SMS;Serien-SMS;Textnachricht;Kurznachricht;Nachricht;Twilio;Massenversand;Telefon;Handy;</translation>
    </message>
    <message>
        <source>Send one text message to a list of phone numbers</source>
        <extracomment>The one-line summary in the software centre.</extracomment>
        <translation>Eine SMS an eine Liste von Telefonnummern senden</translation>
    </message>
    <message>
        <source>Quorvane sends one text message, up to 960 characters, to every phone number of a list through the Twilio REST API, one request per number, and ends with one report of the numbers that did not get it and why.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quorvane sendet eine SMS mit bis zu 960 Zeichen über die Twilio REST API an jede Telefonnummer einer Liste, mit einer Anfrage pro Nummer, und meldet am Ende in einem Bericht, welche Nummern sie nicht erhalten haben und warum.</translation>
    </message>
    <message>
        <source>It keeps the list and the provider account for you:</source>
        <extracomment>The software centre&apos;s description: the line above a list of four points.</extracomment>
        <translation>Quorvane verwaltet für Sie die Liste und das Konto beim Anbieter:</translation>
    </message>
    <message>
        <source>numbers typed in, imported from text files, or the provider&apos;s test number</source>
        <extracomment>The software centre&apos;s description: a point of the list, how numbers come into the list.</extracomment>
        <translation>von Hand eingegebene oder aus Textdateien importierte Nummern, oder die Testnummer des Anbieters</translation>
    </message>
    <message>
        <source>a country code put in front of, or taken off, every number at once</source>
        <extracomment>The software centre&apos;s description: a point of the list.</extracomment>
        <translation>eine Ländervorwahl, die allen Nummern auf einmal vorangestellt oder bei allen entfernt wird</translation>
    </message>
    <message>
        <source>the account&apos;s SID, token and numbers, checked with a real test message</source>
        <extracomment>The software centre&apos;s description: a point of the list, the provider account&apos;s settings.</extracomment>
        <translation>SID, Token und Nummern des Kontos, mit einer echten Testnachricht geprüft</translation>
    </message>
    <message>
        <source>how many SMS segments the message will take, before you send it</source>
        <extracomment>The software centre&apos;s description: a point of the list.</extracomment>
        <translation>wie viele SMS-Segmente die Nachricht belegt, noch bevor Sie sie senden</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Check Delivery</source>
        <translation>Zustellung prüfen</translation>
    </message>
</context>
<context>
    <name>Guidance</name>
    <message>
        <source>1. Please go to %1</source>
        <translation>1. Bitte öffnen Sie %1</translation>
    </message>
    <message>
        <source>2. Sign up and login into your account.</source>
        <translation>2. Registrieren Sie sich und melden Sie sich bei Ihrem Konto an.</translation>
    </message>
    <message>
        <source>3. In the Dashboard, click &apos;Show API Credentials&apos; and copy and paste the &apos;ACCOUNT SID&apos; and &apos;AUTH TOKEN&apos; into this software. The &apos;ACCOUNT SID&apos; should look something like this for example:</source>
        <translation>3. Klicken Sie im Dashboard auf &apos;Show API Credentials&apos; und kopieren Sie &apos;ACCOUNT SID&apos; und &apos;AUTH TOKEN&apos; in dieses Programm. Die &apos;ACCOUNT SID&apos; sieht zum Beispiel etwa so aus:</translation>
    </message>
    <message>
        <source>4. Obtain your phone number and paste that into the software as well.</source>
        <translation>4. Besorgen Sie sich Ihre Telefonnummer und fügen Sie sie ebenfalls in das Programm ein.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Not added: %1 longer than %2 characters, which no phone number is.</source>
        <extracomment>%1: &quot;1 entry&quot; or &quot;&lt;n&gt; entries&quot;, %2: the most characters a number may have</extracomment>
        <translation>Nicht hinzugefügt: %1 mit mehr als %2 Zeichen, so lang ist keine Telefonnummer.</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 Nummer</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 Nummern</translation>
    </message>
    <message>
        <source>Not added: %1 beyond the list&apos;s limit of %2 numbers.</source>
        <extracomment>%1: &quot;1 number&quot; or &quot;&lt;n&gt; numbers&quot;, %2: how many numbers the list may hold</extracomment>
        <translation>Nicht hinzugefügt: %1 über die Höchstzahl von %2 Nummern in der Liste hinaus.</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Getting Started / Enter Your Twilio API Information</source>
        <translation>Erste Schritte / Ihre Twilio-API-Daten eingeben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters Left</source>
        <translation>
            <numerusform>%n Zeichen übrig</numerusform>
            <numerusform>%n Zeichen übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>The text sent to every number, at most 960 characters.</source>
        <translation>Der Text, der an jede Nummer gesendet wird, höchstens 960 Zeichen.</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>The number list could not be saved: %1. Close anyway?</source>
        <translation>Die Nummernliste konnte nicht gespeichert werden: %1. Trotzdem schließen?</translation>
    </message>
</context>
<context>
    <name>NumberListModel</name>
    <message>
        <source>Phone Numbers With Country Codes</source>
        <translation>Telefonnummern mit Ländervorwahl</translation>
    </message>
</context>
<context>
    <name>NumberPanel</name>
    <message>
        <source>Enter phone number or numbers (use commas): </source>
        <translation>Telefonnummer oder -nummern eingeben (mit Kommas getrennt): </translation>
    </message>
    <message>
        <source>Load List(s) - Hold Ctrl to select multiple list files</source>
        <translation>Liste(n) laden - Strg gedrückt halten, um mehrere Listendateien auszuwählen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Add Phone Number or Numbers</source>
        <translation>Nummer(n) hinzufügen</translation>
    </message>
    <message>
        <source>Load Numbers From Text File</source>
        <translation>Nummern aus Textdatei laden</translation>
    </message>
    <message>
        <source>Add Country Code To All Numbers</source>
        <translation>Vorwahl allen voranstellen</translation>
    </message>
    <message>
        <source>Subtract Country Code From All</source>
        <translation>Vorwahl überall entfernen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Numbers</source>
        <translation>Beispielnummern laden</translation>
    </message>
    <message>
        <source>What Country Calling Code Do I Use?</source>
        <translation>Welche Ländervorwahl brauche ich?</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Doppelklicken Sie auf einen Eintrag, um ihn zu entfernen. Ziehen Sie die Linie | nach rechts aus dem Fenster, um lange Einträge ganz zu sehen.</translation>
    </message>
    <message>
        <source>Phone Numbers With Country Codes</source>
        <translation>Telefonnummern mit Ländervorwahl</translation>
    </message>
    <message>
        <source>The numbers the message is sent to. Delete or double-click removes one.</source>
        <translation>Die Nummern, an die die Nachricht gesendet wird. Entf oder ein Doppelklick entfernt eine.</translation>
    </message>
    <message>
        <source>The number list could not be saved: %1.</source>
        <translation>Die Nummernliste konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>No reply from the provider: the message may have been sent.</source>
        <translation>Keine Antwort vom Anbieter: Die Nachricht wurde möglicherweise gesendet.</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Not sent: a phone number cannot contain letters.</source>
        <translation>Nicht gesendet: Eine Telefonnummer kann keine Buchstaben enthalten.</translation>
    </message>
    <message>
        <source>The sending number is neither a phone number, a sender name (1 to 11 letters, digits or spaces, at least one of them a letter) nor a messaging service (MG and 32 hexadecimal digits), so nothing was sent.</source>
        <translation>Die Absendernummer ist weder eine Telefonnummer noch ein Absendername (1 bis 11 Buchstaben, Ziffern oder Leerzeichen, mindestens ein Buchstabe darunter) noch ein Messaging Service (MG und 32 Hexadezimalziffern), daher wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>SendController</name>
    <message>
        <source>The last send of this message stopped after %1 of %2 numbers. Send it only to the numbers it has not reached?</source>
        <translation>Der letzte Versand dieser Nachricht brach nach %1 von %2 Nummern ab. Nur an die Nummern senden, die noch nicht erreicht wurden?</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No phone numbers.</source>
        <translation>Keine Telefonnummern.</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>In Bearbeitung: %1</translation>
    </message>
    <message>
        <source>Message was not sent to the following:</source>
        <translation>Die Nachricht wurde nicht an folgende Nummern gesendet:</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Nothing was sent: the send could not be recorded (%1).</source>
        <translation>Es wurde nichts gesendet: Der Versand konnte nicht protokolliert werden (%1).</translation>
    </message>
    <message>
        <source>The send stopped after %1 of %2 numbers: it could not be recorded (%3).</source>
        <translation>Der Versand wurde nach %1 von %2 Nummern angehalten: Er konnte nicht protokolliert werden (%3).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings store refused the change: %1</source>
        <translation>Der Einstellungsspeicher hat die Änderung abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>SmsSegments</name>
    <message>
        <source>1 segment (%1)</source>
        <translation>1 Segment (%1)</translation>
    </message>
    <message>
        <source>%1 segments (%2)</source>
        <extracomment>%1: how many segments (never 1), %2: GSM-7 or Unicode</extracomment>
        <translation>%1 Segmente (%2)</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>en</source>
        <extracomment>This translation&apos;s language as a locale name (de, es): numbers in the texts are written as it writes them.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>TokenKeyring</name>
    <message>
        <source>the keyring is locked</source>
        <translation>der Schlüsselbund ist gesperrt</translation>
    </message>
</context>
</TS>
