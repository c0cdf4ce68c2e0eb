<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountTest</name>
    <message>
        <source>Test failed.<byte value="xd"/>
<byte value="xd"/>
Twilio Account SID, Auth Token and/or Phone Number are incorrect. Please check your settings.<byte value="xd"/>
%1</source>
        <translation>La prueba ha fallado.<byte value="xd"/>
<byte value="xd"/>
El Account SID, el Auth Token y/o el número de teléfono de Twilio no son correctos. Revise su configuración.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Prueba superada.</translation>
    </message>
</context>
<context>
    <name>AccountWindow</name>
    <message>
        <source>The account settings could not be saved: </source>
        <translation>No se ha podido guardar la configuración de la cuenta: </translation>
    </message>
    <message>
        <source>A Twilio Account is required to use this software. Here are some things to read.</source>
        <translation>Para usar este programa necesita una cuenta de Twilio. Aquí tiene algo que leer.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Video Mini-instructions</source>
        <translation>Videotutorial breve</translation>
    </message>
    <message>
        <source>Enter Your Twilio Account SID</source>
        <translation>Introduzca su Account SID de Twilio</translation>
    </message>
    <message>
        <source>Enter Your Twilio Auth Token</source>
        <translation>Introduzca su Auth Token de Twilio</translation>
    </message>
    <message>
        <source>Enter Your Twilio Phone Number With Country Code</source>
        <translation>Introduzca su número de teléfono de Twilio con el prefijo del país</translation>
    </message>
    <message>
        <source>Enter Your Own Verified By Twilio Phone Number With Country Code</source>
        <translation>Introduzca su propio número verificado por Twilio con el prefijo del país</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Shows what to enter here, with an example.</source>
        <translation>Muestra qué hay que introducir aquí, con un ejemplo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Test Account Settings</source>
        <translation>Probar la configuración</translation>
    </message>
    <message>
        <source>Enter your SID such as &apos;AC0a1b2c3d4e5f60718293a4b5c6d7e8f9&apos; here.</source>
        <translation>Introduzca aquí su SID, por ejemplo &apos;AC0a1b2c3d4e5f60718293a4b5c6d7e8f9&apos;.</translation>
    </message>
    <message>
        <source>Enter your token such as &apos;a0b1c2d3e4f5061728394a5b6c7d8e9f&apos; here.</source>
        <translation>Introduzca aquí su token, por ejemplo &apos;a0b1c2d3e4f5061728394a5b6c7d8e9f&apos;.</translation>
    </message>
    <message>
        <source>Enter your Twilio number such as &apos;+15550100123&apos; here with Live Credentials.<byte value="xd"/>
<byte value="xd"/>
Use +15005550006 with Test Credentials.</source>
        <translation>Con credenciales reales, introduzca aquí su número de Twilio, por ejemplo &apos;+15550100123&apos;.<byte value="xd"/>
<byte value="xd"/>
Con credenciales de prueba, use +15005550006.</translation>
    </message>
    <message>
        <source>Email %1</source>
        <translation>Escriba un correo a %1</translation>
    </message>
    <message>
        <source>Your Auth Token is kept in a file only you can read: %1</source>
        <translation>Su Auth Token está en un archivo que solo usted puede leer: %1</translation>
    </message>
</context>
<context>
    <name>BatchOperation</name>
    <message>
        <source>Nothing was sent: the Auth Token could not be read from the keyring (%1).</source>
        <translation>No se envió nada: no se pudo leer el Auth Token del llavero (%1).</translation>
    </message>
</context>
<context>
    <name>CountryCodeAction</name>
    <message>
        <source>Enter Country Code (for example 1, +1): </source>
        <translation>Introduzca el prefijo del país (por ejemplo 1, +1): </translation>
    </message>
    <message>
        <source>Country Code must be numeric with optional leading +.</source>
        <translation>El prefijo del país debe ser numérico, con un + inicial opcional.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>If you are sending a text message to US or Canada, put a +1 in front of the number.<byte value="xd"/>
<byte value="xd"/>
Would you like to see numbers for other country codes?</source>
        <translation>Si envía un SMS a EE. UU. o Canadá, ponga +1 delante del número.<byte value="xd"/>
<byte value="xd"/>
¿Desea ver los prefijos de otros países?</translation>
    </message>
</context>
<context>
    <name>CurlProcess</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Espere, por favor.. %1</translation>
    </message>
</context>
<context>
    <name>DeliveryCheck</name>
    <message>
        <source>the provider could not be reached</source>
        <translation>no se pudo contactar con el proveedor</translation>
    </message>
    <message>
        <source>no usable reply from the provider</source>
        <translation>el proveedor no dio una respuesta utilizable</translation>
    </message>
    <message>
        <source>the provider answered with HTTP status %1</source>
        <translation>el proveedor respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>the provider gave no message SID</source>
        <translation>el proveedor no indicó ningún SID de mensaje</translation>
    </message>
</context>
<context>
    <name>DeliveryWindow</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Delivery can only be checked with live credentials.</source>
        <translation>La entrega solo se puede comprobar con credenciales reales.</translation>
    </message>
    <message>
        <source>Delivered: %1, on the way: %2, not delivered: %3</source>
        <translation>Entregados: %1, en camino: %2, no entregados: %3</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>No comprobado: %1</translation>
    </message>
    <message>
        <source>, not checked: %1</source>
        <translation>, sin comprobar: %1</translation>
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
        <translation>Envío masivo de SMS</translation>
    </message>
    <message>
        <source>Send one text message to every number of a list through Twilio</source>
        <extracomment>The application menu&apos;s tooltip.</extracomment>
        <translation>Enviar un SMS a todos los números de una lista a través de Twilio</translation>
    </message>
    <message>
        <source>SMS;text;message;Twilio;bulk;phone;</source>
        <extracomment>Words the application menu&apos;s search finds the program by: each ends with a semicolon, no spaces around them. Keep SMS and Twilio; the words need not match the English ones.</extracomment>
        <translation>SMS;mensaje;texto;Twilio;masivo;envío;teléfono;móvil;celular;</translation>
    </message>
    <message>
        <source>Send one text message to a list of phone numbers</source>
        <extracomment>The one-line summary in the software centre.</extracomment>
        <translation>Enviar un SMS a una lista de números de teléfono</translation>
    </message>
    <message>
        <source>Quorvane sends one text message, up to 960 characters, to every phone number of a list through the Twilio REST API, one request per number, and ends with one report of the numbers that did not get it and why.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Quorvane envía un SMS de hasta 960 caracteres a cada número de teléfono de una lista a través de la API REST de Twilio, con una solicitud por número, y al final muestra un informe de los números que no lo recibieron y por qué.</translation>
    </message>
    <message>
        <source>It keeps the list and the provider account for you:</source>
        <extracomment>The software centre&apos;s description: the line above a list of four points.</extracomment>
        <translation>Quorvane gestiona por usted la lista y la cuenta del proveedor:</translation>
    </message>
    <message>
        <source>numbers typed in, imported from text files, or the provider&apos;s test number</source>
        <extracomment>The software centre&apos;s description: a point of the list, how numbers come into the list.</extracomment>
        <translation>números escritos a mano o importados de archivos de texto, o el número de prueba del proveedor</translation>
    </message>
    <message>
        <source>a country code put in front of, or taken off, every number at once</source>
        <extracomment>The software centre&apos;s description: a point of the list.</extracomment>
        <translation>un prefijo de país que se añade delante de todos los números, o se quita de todos, de una vez</translation>
    </message>
    <message>
        <source>the account&apos;s SID, token and numbers, checked with a real test message</source>
        <extracomment>The software centre&apos;s description: a point of the list, the provider account&apos;s settings.</extracomment>
        <translation>el SID, el token y los números de la cuenta, comprobados con un mensaje de prueba real</translation>
    </message>
    <message>
        <source>how many SMS segments the message will take, before you send it</source>
        <extracomment>The software centre&apos;s description: a point of the list.</extracomment>
        <translation>cuántos segmentos de SMS ocupará el mensaje, antes de enviarlo</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Check Delivery</source>
        <translation>Comprobar entrega</translation>
    </message>
</context>
<context>
    <name>Guidance</name>
    <message>
        <source>1. Please go to %1</source>
        <translation>1. Vaya a %1</translation>
    </message>
    <message>
        <source>2. Sign up and login into your account.</source>
        <translation>2. Regístrese e inicie sesión en su cuenta.</translation>
    </message>
    <message>
        <source>3. In the Dashboard, click &apos;Show API Credentials&apos; and copy and paste the &apos;ACCOUNT SID&apos; and &apos;AUTH TOKEN&apos; into this software. The &apos;ACCOUNT SID&apos; should look something like this for example:</source>
        <translation>3. En el Dashboard, haga clic en &apos;Show API Credentials&apos; y copie y pegue el &apos;ACCOUNT SID&apos; y el &apos;AUTH TOKEN&apos; en este programa. El &apos;ACCOUNT SID&apos; tiene un aspecto parecido a este, por ejemplo:</translation>
    </message>
    <message>
        <source>4. Obtain your phone number and paste that into the software as well.</source>
        <translation>4. Consiga su número de teléfono y péguelo también en el programa.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>Not added: %1 longer than %2 characters, which no phone number is.</source>
        <extracomment>%1: &quot;1 entry&quot; or &quot;&lt;n&gt; entries&quot;, %2: the most characters a number may have</extracomment>
        <translation>Sin añadir: %1 de más de %2 caracteres, y ningún número de teléfono es tan largo.</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 número</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 números</translation>
    </message>
    <message>
        <source>Not added: %1 beyond the list&apos;s limit of %2 numbers.</source>
        <extracomment>%1: &quot;1 number&quot; or &quot;&lt;n&gt; numbers&quot;, %2: how many numbers the list may hold</extracomment>
        <translation>Sin añadir: %1 por encima del límite de %2 números de la lista.</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>File not found</source>
        <translation>No se ha encontrado el archivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Getting Started / Enter Your Twilio API Information</source>
        <translation>Primeros pasos / Introduzca sus datos de la API de Twilio</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message numerus="yes">
        <source>%n Characters Left</source>
        <translation>
            <numerusform>Queda %n carácter</numerusform>
            <numerusform>Quedan %n caract.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text sent to every number, at most 960 characters.</source>
        <translation>El texto que se envía a cada número, como máximo 960 caracteres.</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>The number list could not be saved: %1. Close anyway?</source>
        <translation>No se ha podido guardar la lista de números: %1. ¿Cerrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>NumberListModel</name>
    <message>
        <source>Phone Numbers With Country Codes</source>
        <translation>Números de teléfono con prefijo de país</translation>
    </message>
</context>
<context>
    <name>NumberPanel</name>
    <message>
        <source>Enter phone number or numbers (use commas): </source>
        <translation>Introduzca uno o varios números de teléfono (separados por comas): </translation>
    </message>
    <message>
        <source>Load List(s) - Hold Ctrl to select multiple list files</source>
        <translation>Cargar lista(s) - Mantenga pulsada Ctrl para elegir varios archivos de lista</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Add Phone Number or Numbers</source>
        <translation>Añadir número(s)</translation>
    </message>
    <message>
        <source>Load Numbers From Text File</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <source>Add Country Code To All Numbers</source>
        <translation>Añadir prefijo a todos</translation>
    </message>
    <message>
        <source>Subtract Country Code From All</source>
        <translation>Quitar prefijo a todos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Numbers</source>
        <translation>Cargar números de ejemplo</translation>
    </message>
    <message>
        <source>What Country Calling Code Do I Use?</source>
        <translation>¿Qué prefijo de país debo usar?</translation>
    </message>
    <message>
        <source>Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Haga doble clic en un elemento para quitarlo. Arrastre la línea | a la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Phone Numbers With Country Codes</source>
        <translation>Números de teléfono con prefijo de país</translation>
    </message>
    <message>
        <source>The numbers the message is sent to. Delete or double-click removes one.</source>
        <translation>Los números a los que se envía el mensaje. Supr o un doble clic quita uno.</translation>
    </message>
    <message>
        <source>The number list could not be saved: %1.</source>
        <translation>No se ha podido guardar la lista de números: %1.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>No reply from the provider: the message may have been sent.</source>
        <translation>Sin respuesta del proveedor: puede que el mensaje se haya enviado.</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Not sent: a phone number cannot contain letters.</source>
        <translation>No enviado: un número de teléfono no puede contener letras.</translation>
    </message>
    <message>
        <source>The sending number is neither a phone number, a sender name (1 to 11 letters, digits or spaces, at least one of them a letter) nor a messaging service (MG and 32 hexadecimal digits), so nothing was sent.</source>
        <translation>El número de envío no es un número de teléfono, ni un nombre de remitente (de 1 a 11 letras, dígitos o espacios, al menos uno de ellos una letra), ni un servicio de mensajería (MG y 32 dígitos hexadecimales), así que no se ha enviado nada.</translation>
    </message>
</context>
<context>
    <name>SendController</name>
    <message>
        <source>The last send of this message stopped after %1 of %2 numbers. Send it only to the numbers it has not reached?</source>
        <translation>El último envío de este mensaje se detuvo tras %1 de %2 números. ¿Enviarlo solo a los números a los que aún no ha llegado?</translation>
    </message>
</context>
<context>
    <name>SendRun</name>
    <message>
        <source>No phone numbers.</source>
        <translation>No hay números de teléfono.</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <source>Message was not sent to the following:</source>
        <translation>El mensaje no se envió a los siguientes números:</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Nothing was sent: the send could not be recorded (%1).</source>
        <translation>No se envió nada: no se pudo registrar el envío (%1).</translation>
    </message>
    <message>
        <source>The send stopped after %1 of %2 numbers: it could not be recorded (%3).</source>
        <translation>El envío se detuvo tras %1 de %2 números: no se pudo registrar (%3).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings store refused the change: %1</source>
        <translation>El almacén de configuración ha rechazado el cambio: %1</translation>
    </message>
</context>
<context>
    <name>SmsSegments</name>
    <message>
        <source>1 segment (%1)</source>
        <translation>1 segmento (%1)</translation>
    </message>
    <message>
        <source>%1 segments (%2)</source>
        <extracomment>%1: how many segments (never 1), %2: GSM-7 or Unicode</extracomment>
        <translation>%1 segmentos (%2)</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>en</source>
        <extracomment>This translation&apos;s language as a locale name (de, es): numbers in the texts are written as it writes them.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>TokenKeyring</name>
    <message>
        <source>the keyring is locked</source>
        <translation>el llavero está bloqueado</translation>
    </message>
</context>
</TS>
