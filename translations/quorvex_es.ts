<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file is read-only, so it was not replaced.</source>
        <translation>El archivo es de solo lectura, por eso no se ha reemplazado.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvex: ten science simulations for school children.
Start it in the folder that should hold your settings and weather files.</source>
        <translation>Quorvex: diez simulaciones de ciencias para escolares.
Inícialo en la carpeta donde quieras guardar tus ajustes y tus archivos del tiempo.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Usage: quorvex [options]</source>
        <translation>Uso: quorvex [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-display, -platform, -style, -reverse, ...) are passed to Qt.</source>
        <translation>Las opciones propias de Qt (-display, -platform, -style, -reverse, ...) pasan a Qt.</translation>
    </message>
    <message>
        <source>Speaks CODE instead of the system&apos;s language.</source>
        <translation>Habla el idioma CODE en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>Languages: %1. Without --language Quorvex speaks the system&apos;s language when it is one of them, else English.</source>
        <translation>Idiomas: %1. Sin --language, Quorvex habla el idioma del sistema si está entre ellos; si no, inglés.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>The data could not be saved in
%1
%2</source>
        <translation>No se pudieron guardar los datos en
%1
%2</translation>
    </message>
    <message>
        <source>The data was saved in
%1</source>
        <translation>Los datos se guardaron en
%1</translation>
    </message>
    <message>
        <source>&amp;Save Data as CSV</source>
        <translation>&amp;Guardar datos como CSV</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;p class=&quot;where&quot;&gt;Looked for: %1&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;where&quot;&gt;Se buscó: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help pages could not be found. The help file &lt;b&gt;%1&lt;/b&gt; is missing.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to put the help file back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;¡Lo siento! No se encontraron las páginas de ayuda. Falta el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Todas las simulaciones funcionan sin él. Pide a tu profesor o profesora, o a quien instaló Quorvex, que vuelva a poner el archivo de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help file &lt;b&gt;%1&lt;/b&gt; is there, but it could not be opened.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to check the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;¡Lo siento! El archivo de ayuda &lt;b&gt;%1&lt;/b&gt; está ahí, pero no se pudo abrir.&lt;/p&gt;&lt;p&gt;Todas las simulaciones funcionan sin él. Pide a tu profesor o profesora, o a quien instaló Quorvex, que revise el archivo de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, there is no help page for topic number %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo siento, no hay ninguna página de ayuda para el tema número %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the list of help pages is missing from the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo siento, al archivo de ayuda le falta la lista de páginas de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the help page &quot;%1&quot; is missing from the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo siento, al archivo de ayuda le falta la página «%1».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;#%1&quot;&gt;Go to the list of help pages&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;#%1&quot;&gt;Ir a la lista de páginas de ayuda&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Página no encontrada</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; Quorvex speaks %2.</source>
        <translation>No hay traducción para «%1»; Quorvex habla %2.</translation>
    </message>
</context>
<context>
    <name>Levers</name>
    <message>
        <source>Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Class Lever - Load =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvex is already open in this folder on the computer &quot;%1&quot;:
%2
Two copies at once would lose each other&apos;s settings.

If Quorvex is no longer open there, it is safe to start it here. Start Quorvex here?</source>
        <translation>Quorvex ya está abierto en esta carpeta en el equipo «%1»:
%2
Si hay dos copias a la vez, se pierden los ajustes de una de ellas.

Si Quorvex ya no está abierto allí, puedes iniciarlo aquí sin peligro. ¿Iniciar Quorvex aquí?</translation>
    </message>
    <message>
        <source>The lock file
%1
could not be replaced.</source>
        <translation>El archivo de bloqueo
%1
no se pudo reemplazar.</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Comprueba que la impresora está encendida y lista.</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>The report could not be started.</source>
        <translation>No se pudo empezar el informe.</translation>
    </message>
    <message>
        <source>The report was not printed: %1</source>
        <translation>El informe no se imprimió: %1</translation>
    </message>
    <message>
        <source>No printer is set up, so the report was saved as
%1</source>
        <translation>No hay ninguna impresora configurada, así que el informe se guardó como
%1</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The disk may be full.</source>
        <translation>Puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>the printer reported an error.</source>
        <translation>la impresora avisó de un error.</translation>
    </message>
    <message>
        <source>the report could not be saved in %1. %2</source>
        <translation>el informe no se pudo guardar en %1. %2</translation>
    </message>
</context>
<context>
    <name>ProbabilityReport</name>
    <message>
        <source>Probability experiments, printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COINS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped%1 Coins,%2 Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolled%1 Dice,%2 Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARBLES:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped%1 Marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actual (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theory (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a link to another file, so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is something other than a data file by that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  High  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ave   = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Low   = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Trend = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Total = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric Pressure:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ReportDate</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A printed report&apos;s date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 de %2 de %3</translation>
    </message>
</context>
<context>
    <name>RoboticsDrawing</name>
    <message>
        <source>Click Grid To Set Desired Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Grid To Establish Path Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoboticsReport</name>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 &lt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A1 Counterclockwise - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A1 Clockwise - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A1 Shortest Distance - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A2 Counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A2 Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move A2 Shortest Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No settings file was found, so Quorvex starts with its first settings. Your settings will be saved in
%1
when you leave Quorvex.</source>
        <translation>No se encontró ningún archivo de ajustes, así que Quorvex empieza con los ajustes iniciales. Tus ajustes se guardarán en
%1
cuando salgas de Quorvex.</translation>
    </message>
    <message>
        <source>The settings file
%1
cannot be read. %2
Quorvex starts with its first settings and will leave the file as it is: changes made now will not be saved.</source>
        <translation>El archivo de ajustes
%1
no se puede leer. %2
Quorvex empieza con los ajustes iniciales y deja el archivo como está: los cambios que hagas ahora no se guardarán.</translation>
    </message>
</context>
<context>
    <name>SettingsIo</name>
    <message>
        <source>The file is much larger than a settings file.</source>
        <translation>El archivo es mucho más grande que un archivo de ajustes.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be read completely: %2
%3 of its values were used; the others are first settings.%4</source>
        <translation>El archivo de ajustes
%1
no se pudo leer entero: %2
Se usaron %3 de sus valores; los demás son ajustes iniciales.%4</translation>
    </message>
    <message>
        <source>
The damaged file was kept as
%1</source>
        <translation>
El archivo dañado se guardó como
%1</translation>
    </message>
</context>
<context>
    <name>qx</name>
    <message>
        <source>position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X (grid units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y (grid units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Angles Together - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A2 for Shortest Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degrees,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degrees of resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, L2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Position: X =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Y =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Point: X = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Y = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Point: X = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Steps on Path =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> newtons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn Time = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight Time = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/sec - Reached at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Altitude = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Reached at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent Speed = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NET FORCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x (ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y (ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distance to marker (ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Angle = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Speed = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark X = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark y = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket stands on the pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket comes down under its parachute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motor burns: the rocket climbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motor is out: the rocket coasts up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket falls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rocket landed after %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flight was stopped after %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::CircuitsWindow</name>
    <message>
        <source>Battery, positive end up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery, positive end right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery, positive end down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery, positive end left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished">&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuits: the circuit board, printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuit board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press 1 to 9 to choose a position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch %1 voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Switch to Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or press the numbers 1 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a place to choose a part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a lamp or a switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::CoinPage</name>
    <message>
        <source>Number of Heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Coins?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Flips?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flip Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Coins Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads %1, Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads %1, Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of heads, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::DicePage</name>
    <message>
        <source>Total On Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Dice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Rolls?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Rolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Dice Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die showing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dice total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Dice Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::HelpWindow</name>
    <message>
        <source>Quorvex Help</source>
        <translation>Ayuda de Quorvex</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>qx::LanderWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Altitude %1</source>
        <translation>Altitud %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>View of the Moon&apos;s surface, the craft and the pad</source>
        <translation>Vista de la superficie de la Luna, la nave y la plataforma</translation>
    </message>
    <message>
        <source>Scanner: where the craft and the pad are</source>
        <translation>Escáner: dónde están la nave y la plataforma</translation>
    </message>
    <message>
        <source>Pad on the scanner</source>
        <translation>Plataforma en el escáner</translation>
    </message>
    <message>
        <source>Craft on the scanner</source>
        <translation>Nave en el escáner</translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation>Trayectoria a la plataforma</translation>
    </message>
    <message>
        <source>Trajectory to the pad</source>
        <translation>Trayectoria a la plataforma</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation>Sin combustible</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Poco combustible</translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation>¡¡Choque!!</translation>
    </message>
    <message>
        <source>Landed</source>
        <translation>En tierra</translation>
    </message>
    <message>
        <source>Value (m)</source>
        <translation>Valor (m)</translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation>Valor (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Velocidad (m/s)</translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation>Velocidad (ft/s)</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Encima</translation>
    </message>
    <message>
        <source>Auto-Pilot</source>
        <translation>Piloto automático</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Sénior</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>%1 Level</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>EE. UU. (inglés)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Combustible:</translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation>Propulsores:</translation>
    </message>
    <message>
        <source>Left thruster</source>
        <translation>Propulsor izquierdo</translation>
    </message>
    <message>
        <source>Up thruster</source>
        <translation>Propulsor hacia arriba</translation>
    </message>
    <message>
        <source>Right thruster</source>
        <translation>Propulsor derecho</translation>
    </message>
</context>
<context>
    <name>qx::LauncherWindow</name>
    <message>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Your settings could not be saved in
%1
%2</source>
        <translation>Tus ajustes no se pudieron guardar en
%1
%2</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Módulo lunar</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robótica</translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation>Cohetes</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Trayectorias</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Rueda hidráulica</translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Observa el tiempo</translation>
    </message>
    <message>
        <source>Quorvex, Version 4.0</source>
        <translation>Quorvex, versión 4.0</translation>
    </message>
</context>
<context>
    <name>qx::LeverWindow</name>
    <message>
        <source>Lever picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Class Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the beam is level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, left end down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, right end down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::MarblePage</name>
    <message>
        <source>Marble board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals for 0 Marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability Marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actual (marbles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theory (marbles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Marbles Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin %1, Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin %1, Theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table of bins, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::PendulumWindow</name>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished">&amp;Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum run of %1, printed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Plots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::ProbabilityWindow</name>
    <message>
        <source>Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toothpicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::RoboticsWindow</name>
    <message>
        <source>Grid with the robot arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the grid, or use the arrow keys, to set the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robotics Simulation, printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change A1 and A2 to see how X and Y change and to view path followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 &lt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 shoulder angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 elbow angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1 length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2 length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep A2 greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep A2 less than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortest motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortest distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::RocketryWindow</name>
    <message>
        <source>Stop the flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocketry Simulation, printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Launch Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust (N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Chute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky with the rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaust smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parachute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Force Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Altitude Reached At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent Speed Reached At</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::RunPage</name>
    <message>
        <source>P&amp;ause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::SimulationWindow</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Circuitos</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Módulo lunar</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robótica</translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation>Cohetes</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Trayectorias</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Rueda hidráulica</translation>
    </message>
    <message>
        <source>Weather Watch, Current File: NEW</source>
        <translation>Observa el tiempo, archivo actual: NEW</translation>
    </message>
</context>
<context>
    <name>qx::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Disminuir %1</translation>
    </message>
</context>
<context>
    <name>qx::ToothpickPage</name>
    <message>
        <source>Toothpick board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossed (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D/C =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop How Many?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability Toothpicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1 (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y1 (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x2 (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y2 (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D/C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::TrajectoriesWindow</name>
    <message>
        <source>A Hit!  Good Job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hit!  Way to Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hit!  Right Angle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hit!  Nice Speed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hit!  Move Marker!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed ...  Closest at X =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Y =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target marker at X %1, Y %2; arrow keys move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectories Simulation, printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Trajectories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shot at a target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooting grid, 1000 by 500 feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle, degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed, feet per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::WeatherWindow</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Weather Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Weather Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data in its table was saved.  Do you want that data back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data of %1 was saved.  Do you want that data back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start a new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open a file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab or Enter goes to the next box, Shift+Tab back, the arrows change the day; Escape leaves the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest high temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average high temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest high temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of the high temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of the low temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature plot top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature plot bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation plot top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation plot bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure plot top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure plot bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::WheelParametersDialog</name>
    <message>
        <source>Water Wheel Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished">A&amp;yuda</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::WheelWindow</name>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished">&amp;Salir</translation>
    </message>
    <message>
        <source>Water stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of can 1 chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water level chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>battery, positive end up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battery, positive end left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battery, positive end down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battery, positive end right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>burnt-out lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
