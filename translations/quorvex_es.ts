<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file is read-only, so it was not replaced.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvex: ten science simulations for school children.
Start it in the folder that should hold your settings and weather files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quorvex [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-display, -platform, -style, -reverse, ...) are passed to Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks CODE instead of the system&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages: %1. Without --language Quorvex speaks the system&apos;s language when it is one of them, else English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>The data could not be saved in
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data was saved in
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Data as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;p class=&quot;where&quot;&gt;Looked for: %1&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help pages could not be found. The help file &lt;b&gt;%1&lt;/b&gt; is missing.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to put the help file back.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help file &lt;b&gt;%1&lt;/b&gt; is there, but it could not be opened.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to check the help file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, there is no help page for topic number %1.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the list of help pages is missing from the help file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the help page &quot;%1&quot; is missing from the help file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;#%1&quot;&gt;Go to the list of help pages&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; Quorvex speaks %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file
%1
could not be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendulumReport</name>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>The report could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up, so the report was saved as
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report could not be saved in %1. %2</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file
%1
cannot be read. %2
Quorvex starts with its first settings and will leave the file as it is: changes made now will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsIo</name>
    <message>
        <source>The file is much larger than a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file
%1
could not be read completely: %2
%3 of its values were used; the others are first settings.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The damaged file was kept as
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherReport</name>
    <message>
        <source>File: %1, Page %2</source>
        <translation>Archivo: %1, página %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Precip.</translation>
    </message>
    <message>
        <source>Barometric</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>temp.</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>atmosf.</translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Observa el tiempo</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Temperatures:</source>
        <translation>Temperaturas:</translation>
    </message>
    <message>
        <source>  High  = %1</source>
        <translation>  Máx.  = %1</translation>
    </message>
    <message>
        <source>  Ave   = %1</source>
        <translation>  Media = %1</translation>
    </message>
    <message>
        <source>  Low   = %1</source>
        <translation>  Mín.  = %1</translation>
    </message>
    <message>
        <source>  Trend = %1</source>
        <translation>  Tend. = %1</translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Precipitation:</source>
        <translation>Precipitación:</translation>
    </message>
    <message>
        <source>  Total = %1</source>
        <translation>  Total = %1</translation>
    </message>
    <message>
        <source>Barometric Pressure:</source>
        <translation>Presión atmosférica:</translation>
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
        <translation type="unfinished">VELOCIDAD</translation>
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
        <translation type="unfinished">Parámetros:</translation>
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
        <translation type="unfinished">&amp;Detener</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished">Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished">Detener</translation>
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
    <name>qx::LanderWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished">&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished">&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished">&amp;Detener</translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View of the Moon&apos;s surface, the craft and the pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner: where the craft and the pad are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad on the scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Craft on the scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectory to the pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx::LauncherWindow</name>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Observa el tiempo</translation>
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
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation>Imprimir gráficas</translation>
    </message>
    <message>
        <source>Pendulum run of %1, printed %2</source>
        <translation>Péndulo: prueba de %1, impresa el %2</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation>Ángulo según el tiempo</translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation>Velocidad según el ángulo</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Fricción</translation>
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
        <source>&amp;Print Plots</source>
        <translation>Im&amp;primir gráficas</translation>
    </message>
    <message>
        <source>Angle (deg)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masa (oz)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Longitud (in)</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Longitud (cm)</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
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
        <translation type="unfinished">&amp;Detener</translation>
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
        <translation type="unfinished">Masa (g)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Péndulo</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Watch, Current File: NEW</source>
        <translation>Observa el tiempo, archivo actual: NEW</translation>
    </message>
    <message>
        <source>It is not a data file.</source>
        <translation>No es un archivo de datos.</translation>
    </message>
    <message>
        <source>The file is too large to be a weather data file.</source>
        <translation>El archivo es demasiado grande para ser un archivo del tiempo.</translation>
    </message>
    <message>
        <source>The file is a link to another file, so it was not replaced.</source>
        <translation>El archivo es un enlace a otro archivo, así que no se reemplazó.</translation>
    </message>
    <message>
        <source>There is something other than a data file by that name.</source>
        <translation>Con ese nombre ya hay algo que no es un archivo de datos.</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>The file ends before the data of day 60.</source>
        <translation>El archivo termina antes de los datos del día 60.</translation>
    </message>
</context>
<context>
    <name>qx::SpinButton</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">Ángulo</translation>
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
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Record Weather Data</source>
        <translation>Anotar datos del tiempo</translation>
    </message>
    <message>
        <source>Plot Weather Data</source>
        <translation>Dibujar datos del tiempo</translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data in its table was saved.  Do you want that data back?</source>
        <translation>La simulación Observa el tiempo se cerró antes de guardar los datos de su tabla.  ¿Quieres recuperar esos datos?</translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data of %1 was saved.  Do you want that data back?</source>
        <translation>La simulación Observa el tiempo se cerró antes de guardar los datos de %1.  ¿Quieres recuperar esos datos?</translation>
    </message>
    <message>
        <source>Unsaved Data</source>
        <translation>Datos sin guardar</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Observa el tiempo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>¿Quieres sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Imprimir archivo</translation>
    </message>
    <message>
        <source>Weather Watch Data</source>
        <translation>Datos del tiempo</translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation>Imprimir gráficas</translation>
    </message>
    <message>
        <source>Weather Watch Plots</source>
        <translation>Gráficas del tiempo</translation>
    </message>
    <message>
        <source>Weather records</source>
        <translation>Datos del tiempo</translation>
    </message>
    <message>
        <source>Tab or Enter goes to the next box, Shift+Tab back, the arrows change the day; Escape leaves the table</source>
        <translation>Tab o Intro va a la casilla siguiente, Mayús+Tab vuelve atrás, las flechas cambian el día; Escape sale de la tabla</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Archivos de datos</translation>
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
        <source> Temperatures</source>
        <translation> Temperaturas</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>Presión atmosférica</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Temperature plot</source>
        <translation>Gráfica de temperatura</translation>
    </message>
    <message>
        <source>Precipitation plot</source>
        <translation>Gráfica de precipitación</translation>
    </message>
    <message>
        <source>Pressure plot</source>
        <translation>Gráfica de presión</translation>
    </message>
    <message>
        <source>Temperature Summary</source>
        <translation>Resumen de temperatura</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Highest high temperature</source>
        <translation>Máxima más alta</translation>
    </message>
    <message>
        <source>Average high temperature</source>
        <translation>Media de las máximas</translation>
    </message>
    <message>
        <source>Lowest high temperature</source>
        <translation>Máxima más baja</translation>
    </message>
    <message>
        <source>Trend of the high temperatures</source>
        <translation>Tendencia de las máximas</translation>
    </message>
    <message>
        <source>Highest low temperature</source>
        <translation>Mínima más alta</translation>
    </message>
    <message>
        <source>Average low temperature</source>
        <translation>Media de las mínimas</translation>
    </message>
    <message>
        <source>Lowest low temperature</source>
        <translation>Mínima más baja</translation>
    </message>
    <message>
        <source>Trend of the low temperatures</source>
        <translation>Tendencia de las mínimas</translation>
    </message>
    <message>
        <source>Precipitation Summary</source>
        <translation>Resumen de precipitación</translation>
    </message>
    <message>
        <source>Highest precipitation</source>
        <translation>Precipitación más alta</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total precipitation</source>
        <translation>Precipitación total</translation>
    </message>
    <message>
        <source>Pressure Summary</source>
        <translation>Resumen de presión</translation>
    </message>
    <message>
        <source>Highest pressure</source>
        <translation>Presión más alta</translation>
    </message>
    <message>
        <source>Lowest pressure</source>
        <translation>Presión más baja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Day %1 %2</source>
        <translation>Día %1 %2</translation>
    </message>
    <message>
        <source>First day shown</source>
        <translation>Primer día visible</translation>
    </message>
    <message>
        <source>Temperature plot top</source>
        <translation>Gráfica de temperatura, arriba</translation>
    </message>
    <message>
        <source>Temperature plot bottom</source>
        <translation>Gráfica de temperatura, abajo</translation>
    </message>
    <message>
        <source>Precipitation plot top</source>
        <translation>Gráfica de precipitación, arriba</translation>
    </message>
    <message>
        <source>Precipitation plot bottom</source>
        <translation>Gráfica de precipitación, abajo</translation>
    </message>
    <message>
        <source>Pressure plot top</source>
        <translation>Gráfica de presión, arriba</translation>
    </message>
    <message>
        <source>Pressure plot bottom</source>
        <translation>Gráfica de presión, abajo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Prec.</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pres.</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to exit?</source>
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Aún quieres salir?</translation>
    </message>
    <message>
        <source>Weather Watch, Current File: %1</source>
        <translation>Observa el tiempo, archivo actual: %1</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to start a new file?</source>
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Aún quieres empezar un archivo nuevo?</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to open a file?</source>
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Aún quieres abrir un archivo?</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot name a file in this folder.</source>
        <translation>Ningún archivo de esta carpeta puede llamarse «%1».</translation>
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
        <translation type="unfinished">Unidades</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation type="unfinished">EE. UU. (inglés)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished">Métrico</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished">&amp;Aceptar</translation>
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
        <translation type="unfinished">&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished">&amp;Detener</translation>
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
