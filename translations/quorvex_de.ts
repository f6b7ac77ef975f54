<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file is read-only, so it was not replaced.</source>
        <translation>Die Datei ist schreibgeschützt, deshalb wurde sie nicht ersetzt.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvex: ten science simulations for school children.
Start it in the folder that should hold your settings and weather files.</source>
        <translation>Quorvex: zehn Simulationen aus den Naturwissenschaften für Schulkinder.
Starte es in dem Ordner, in dem deine Einstellungen und Wetterdateien liegen sollen.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Usage: quorvex [options]</source>
        <translation>Aufruf: quorvex [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-display, -platform, -style, -reverse, ...) are passed to Qt.</source>
        <translation>Die Optionen von Qt selbst (-display, -platform, -style, -reverse, ...) gehen an Qt weiter.</translation>
    </message>
    <message>
        <source>Speaks CODE instead of the system&apos;s language.</source>
        <translation>Spricht die Sprache CODE statt der Sprache des Systems.</translation>
    </message>
    <message>
        <source>Languages: %1. Without --language Quorvex speaks the system&apos;s language when it is one of them, else English.</source>
        <translation>Sprachen: %1. Ohne --language spricht Quorvex die Sprache des Systems, wenn sie dabei ist, sonst Englisch.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>The data could not be saved in
%1
%2</source>
        <translation>Die Daten konnten nicht gespeichert werden in
%1
%2</translation>
    </message>
    <message>
        <source>The data was saved in
%1</source>
        <translation>Die Daten wurden gespeichert in
%1</translation>
    </message>
    <message>
        <source>&amp;Save Data as CSV</source>
        <translation>Daten als CSV &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>&lt;p class=&quot;where&quot;&gt;Looked for: %1&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;where&quot;&gt;Gesucht wurde: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Die Hilfe fehlt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help pages could not be found. The help file &lt;b&gt;%1&lt;/b&gt; is missing.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to put the help file back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entschuldigung! Die Hilfeseiten wurden nicht gefunden. Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; fehlt.&lt;/p&gt;&lt;p&gt;Alle Simulationen funktionieren auch ohne sie. Bitte deine Lehrerin, deinen Lehrer oder die Person, die Quorvex eingerichtet hat, die Hilfedatei wieder an ihren Platz zu legen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry! The help file &lt;b&gt;%1&lt;/b&gt; is there, but it could not be opened.&lt;/p&gt;&lt;p&gt;All the simulations still work without it. Ask your teacher, or whoever set up Quorvex, to check the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entschuldigung! Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; ist da, aber sie ließ sich nicht öffnen.&lt;/p&gt;&lt;p&gt;Alle Simulationen funktionieren auch ohne sie. Bitte deine Lehrerin, deinen Lehrer oder die Person, die Quorvex eingerichtet hat, die Hilfedatei zu prüfen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, there is no help page for topic number %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entschuldigung, für das Thema Nummer %1 gibt es keine Hilfeseite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the list of help pages is missing from the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entschuldigung, in der Hilfedatei fehlt die Liste der Hilfeseiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sorry, the help page &quot;%1&quot; is missing from the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entschuldigung, in der Hilfedatei fehlt die Hilfeseite „%1“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;#%1&quot;&gt;Go to the list of help pages&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;#%1&quot;&gt;Zur Liste der Hilfeseiten&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; Quorvex speaks %2.</source>
        <translation>Für „%1“ gibt es keine Übersetzung; Quorvex spricht %2.</translation>
    </message>
</context>
<context>
    <name>LeverLesson</name>
    <message>
        <source>Levers are simple devices that help
you do work. By applying an effort,
the lever rotates about a fulcrum to
move a load. If the effort applied  
is less than the load moved, you    
have a &quot;mechanical advantage.&quot; The  
farther from the fulcrum a force is 
applied, the greater the advantage. </source>
        <translation>Hebel sind einfache Werkzeuge. Sie
helfen dir bei der Arbeit. Du übst
eine Kraft aus, und der Hebel dreht
sich um einen Drehpunkt. So bewegt
er eine Last. Ist deine Kraft
kleiner als die Last, hast du einen
„mechanischen Vorteil“. Je weiter
vom Drehpunkt du drückst, desto
größer ist der Vorteil.</translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation>Der Abstand von der Kraft zum
Drehpunkt heißt Kraftarm. Der
Abstand von der Last zum Drehpunkt
heißt Lastarm. Ein Hebel ist im
Gleichgewicht, wenn gilt:</translation>
    </message>
    <message>
        <source> Effort x D Effort = Load x D Load</source>
        <translation> Kraft x Kraftarm = Last x Lastarm</translation>
    </message>
    <message>
        <source>Mechanical advantage is defined as:</source>
        <translation>Der mechanische Vorteil ist:</translation>
    </message>
    <message>
        <source>         D Effort / D Load</source>
        <translation>         Kraftarm / Lastarm</translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation>Ist er gleich 1, gibt es keinen
Vorteil (Kraft=Last). Ist er größer
als 1, hast du einen Vorteil
(Kraft&lt;Last). Ist er kleiner als 1,
nennen wir das einen Nachteil
(Kraft&gt;Last).</translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation>Es gibt drei Klassen von Hebeln
(erste, zweite, dritte). Das hängt
davon ab, wo Kraft, Drehpunkt und
Last liegen. Merke dir die Wörter
oben. Dann schau dir jede Klasse an.
In allen Beispielen und im ganzen
Programm ist der Hebel 10 Einheiten
lang.</translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation>Hebel 1. Klasse: </translation>
    </message>
    <message>
        <source>fulcrum between the
effort and the load. When load and
effort are the same distance from 
the fulcrum, there is no mechanical
advantage. Applying the effort     
farther from the fulcrum, or the   
load nearer, creates an advantage. 
Pliers, scissors, shears, and      
crowbars are all first class levers.</source>
        <translation>Der Drehpunkt liegt
zwischen Kraft und Last. Sind Last
und Kraft gleich weit vom Drehpunkt
entfernt, gibt es keinen Vorteil.
Drückst du weiter weg vom Drehpunkt
oder liegt die Last näher dran,
hast du einen Vorteil. Zangen,
Scheren und Brecheisen sind Hebel
der 1. Klasse.</translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation>Hebel 2. Klasse: </translation>
    </message>
    <message>
        <source>load between the
effort and fulcrum.  Although load, 
fulcrum, and effort are equal       
distances apart here, the effort is 
twice as far from the fulcrum as the
load, giving it a mechanical      
advantage equal to 2. Screwdrivers,
nutcrackers, and wheel barrows are
all second-class levers.</source>
        <translation>Die Last liegt
zwischen Kraft und Drehpunkt. Hier
liegen alle drei gleich weit
auseinander. Doch die Kraft ist
doppelt so weit vom Drehpunkt weg
wie die Last. Der mechanische
Vorteil ist also 2. Schraubenzieher,
Nussknacker und Schubkarren sind
Hebel der 2. Klasse.</translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation>Hebel 3. Klasse: </translation>
    </message>
    <message>
        <source>effort between the
load and fulcrum. Again load, effort
and fulcrum are separated equally, 
but this time the effort is half as
far from the fulcrum as the load,  
giving it a disadvantage. This is  
useful when you need a delicate    
grip. Your lower arm, tweezers, and
tongs are all third class levers.</source>
        <translation>Die Kraft liegt
zwischen Last und Drehpunkt. Die
Abstände sind wieder gleich. Aber
die Kraft ist nur halb so weit vom
Drehpunkt weg wie die Last. Das ist
ein Nachteil. Er hilft aber, wenn du
vorsichtig greifen willst. Dein
Unterarm, Pinzetten und Grillzangen
sind Hebel der 3. Klasse.</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Fulcrum</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>Kraftarm</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>Lastarm</translation>
    </message>
</context>
<context>
    <name>LeverReport</name>
    <message>
        <source>Levers</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>%1 - Load =%2</source>
        <translation>%1 - Last =%2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quorvex is already open in this folder on the computer &quot;%1&quot;:
%2
Two copies at once would lose each other&apos;s settings.

If Quorvex is no longer open there, it is safe to start it here. Start Quorvex here?</source>
        <translation>Quorvex ist in diesem Ordner schon auf dem Computer „%1“ geöffnet:
%2
Laufen zwei Kopien gleichzeitig, überschreiben sie gegenseitig ihre Einstellungen.

Wenn Quorvex dort nicht mehr geöffnet ist, kannst du es hier ohne Gefahr starten. Quorvex hier starten?</translation>
    </message>
    <message>
        <source>The lock file
%1
could not be replaced.</source>
        <translation>Die Sperrdatei
%1
konnte nicht ersetzt werden.</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Ist der Drucker eingeschaltet und bereit?</translation>
    </message>
</context>
<context>
    <name>PendulumReport</name>
    <message>
        <source>Parameters:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>The report could not be started.</source>
        <translation>Der Bericht konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The report was not printed: %1</source>
        <translation>Der Bericht wurde nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>No printer is set up, so the report was saved as
%1</source>
        <translation>Es ist kein Drucker eingerichtet, deshalb wurde der Bericht gespeichert als
%1</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The disk may be full.</source>
        <translation>Vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>the printer reported an error.</source>
        <translation>der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>the report could not be saved in %1. %2</source>
        <translation>der Bericht konnte nicht in %1 gespeichert werden. %2</translation>
    </message>
</context>
<context>
    <name>ProbabilityReport</name>
    <message>
        <source>Probability experiments, printed %1</source>
        <translation>Wahrscheinlichkeit: Experimente, gedruckt am %1</translation>
    </message>
    <message>
        <source>COINS:</source>
        <translation>MÜNZEN:</translation>
    </message>
    <message>
        <source>Number of Heads</source>
        <translation>Anzahl Kopf</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>DICE:</source>
        <translation>WÜRFEL:</translation>
    </message>
    <message>
        <source>Dice Total</source>
        <translation>Augensumme</translation>
    </message>
    <message>
        <source>MARBLES:</source>
        <translation>MURMELN:</translation>
    </message>
    <message>
        <source>Bin Number</source>
        <translation>Fachnummer</translation>
    </message>
    <message>
        <source>Flipped %1 Coins, %2 Times</source>
        <translation>Münzen: %1, Würfe: %2</translation>
    </message>
    <message>
        <source>Number o</source>
        <comment>The first half of &quot;Number of Heads&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Act</source>
        <comment>The first half of &quot;Actual&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Gezä</translation>
    </message>
    <message>
        <source>The</source>
        <comment>The first half of &quot;Theory&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Erwa</translation>
    </message>
    <message>
        <source>Rolled %1 Dice, %2 Times</source>
        <translation>Würfel: %1, Würfe: %2</translation>
    </message>
    <message>
        <source>Dice T</source>
        <comment>The first half of &quot;Dice Total&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Augens</translation>
    </message>
    <message>
        <source>Dropped %1 Marbles</source>
        <translation>Gefallene Murmeln: %1</translation>
    </message>
    <message>
        <source>Bin N</source>
        <comment>The first half of &quot;Bin Number&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Fachn</translation>
    </message>
    <message>
        <source>Actu</source>
        <comment>The first half of &quot;Actual&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Gezä</translation>
    </message>
    <message>
        <source>Theo</source>
        <comment>The first half of &quot;Theory&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Erwa</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>ReportDate</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A printed report&apos;s date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>RoboticsDrawing</name>
    <message>
        <source>Click Grid To Set Desired Point</source>
        <translation>Klicke ins Gitter für den Zielpunkt</translation>
    </message>
    <message>
        <source>Click Grid To Establish Path Endpoint</source>
        <translation>Klicke ins Gitter für das Pfadende</translation>
    </message>
</context>
<context>
    <name>RoboticsReport</name>
    <message>
        <source>Move A1 Counterclockwise - </source>
        <translation>A1 linksherum drehen - </translation>
    </message>
    <message>
        <source>Move A1 Clockwise - </source>
        <translation>A1 rechtsherum drehen - </translation>
    </message>
    <message>
        <source>Move A1 Shortest Distance - </source>
        <translation>A1 auf kürzestem Weg drehen - </translation>
    </message>
    <message>
        <source>Move A2 Counterclockwise</source>
        <translation>A2 linksherum drehen</translation>
    </message>
    <message>
        <source>Move A2 Clockwise</source>
        <translation>A2 rechtsherum drehen</translation>
    </message>
    <message>
        <source>Move A2 Shortest Distance</source>
        <translation>A2 auf kürzestem Weg drehen</translation>
    </message>
    <message>
        <source>Forward Mode:</source>
        <translation>Modus Vorwärts:</translation>
    </message>
    <message>
        <source>Inverse Mode:</source>
        <translation>Modus Invers:</translation>
    </message>
    <message>
        <source>Path Mode:</source>
        <translation>Modus Pfad:</translation>
    </message>
    <message>
        <source>Move A1 First - </source>
        <translation>A1 zuerst bewegen - </translation>
    </message>
    <message>
        <source>Move A2 First - </source>
        <translation>A2 zuerst bewegen - </translation>
    </message>
    <message>
        <source>Move Angles Together - </source>
        <translation>Beide Winkel zusammen bewegen - </translation>
    </message>
    <message>
        <source>Keep A2 &gt; 0</source>
        <translation>A2 &gt; 0 halten</translation>
    </message>
    <message>
        <source>Keep A2 &lt; 0</source>
        <translation>A2 &lt; 0 halten</translation>
    </message>
    <message>
        <source>Choose A2 for Shortest Motion</source>
        <translation>A2 für die kürzeste Bewegung wählen</translation>
    </message>
    <message>
        <source>A1 =%1 degrees,%2 degrees of resolution</source>
        <translation>A1 =%1 Grad,%2 Grad Schrittweite</translation>
    </message>
    <message>
        <source>A2 =%1 degrees,%2 degrees of resolution</source>
        <translation>A2 =%1 Grad,%2 Grad Schrittweite</translation>
    </message>
    <message>
        <source>L1 =%1, L2 =%2</source>
        <translation>L1 =%1, L2 =%2</translation>
    </message>
    <message>
        <source>Arm Position: X =%1, Y =%2</source>
        <translation>Armposition: X =%1, Y =%2</translation>
    </message>
    <message>
        <source>Start Point: X = %1, Y = %2</source>
        <translation>Startpunkt: X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Desired Point: X = %1, Y = %2</source>
        <translation>Zielpunkt: X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Number of Steps on Path =%1</source>
        <translation>Anzahl der Schritte auf dem Pfad =%1</translation>
    </message>
</context>
<context>
    <name>RocketryReport</name>
    <message>
        <source> ounces</source>
        <translation> Unzen</translation>
    </message>
    <message>
        <source> feet</source>
        <translation> Fuß</translation>
    </message>
    <message>
        <source> grams</source>
        <translation> Gramm</translation>
    </message>
    <message>
        <source> meters</source>
        <translation> Meter</translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Thrust = %1 newtons</source>
        <translation>Schubkraft = %1 Newton</translation>
    </message>
    <message>
        <source>Burn Time = %1 seconds</source>
        <translation>Brenndauer = %1 Sekunden</translation>
    </message>
    <message>
        <source>Mass = %1%2</source>
        <translation>Masse = %1%2</translation>
    </message>
    <message>
        <source>Launch Values:</source>
        <translation>Ergebnisse des Flugs:</translation>
    </message>
    <message>
        <source>Flight Time = %1 seconds</source>
        <translation>Flugzeit = %1 Sekunden</translation>
    </message>
    <message>
        <source>Maximum Speed = %1%2/sec - Reached at %3 seconds</source>
        <translation>Höchstgeschwindigkeit = %1%2/s - erreicht nach %3 Sekunden</translation>
    </message>
    <message>
        <source>Maximum Altitude = %1%2 - Reached at %3 seconds</source>
        <translation>Größte Höhe = %1%2 - erreicht nach %3 Sekunden</translation>
    </message>
    <message>
        <source>Descent Speed = %1%2/sec - Reached at %3 seconds</source>
        <translation>Sinkgeschwindigkeit = %1%2/s - erreicht nach %3 Sekunden</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>NET FORCE</source>
        <translation>GESAMTKRAFT</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No settings file was found, so Quorvex starts with its first settings. Your settings will be saved in
%1
when you leave Quorvex.</source>
        <translation>Es wurde keine Einstellungsdatei gefunden, deshalb startet Quorvex mit den Grundeinstellungen. Deine Einstellungen werden in
%1
gespeichert, wenn du Quorvex beendest.</translation>
    </message>
    <message>
        <source>The settings file
%1
cannot be read. %2
Quorvex starts with its first settings and will leave the file as it is: changes made now will not be saved.</source>
        <translation>Die Einstellungsdatei
%1
kann nicht gelesen werden. %2
Quorvex startet mit den Grundeinstellungen und lässt die Datei, wie sie ist: Was du jetzt änderst, wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SettingsIo</name>
    <message>
        <source>The file is much larger than a settings file.</source>
        <translation>Die Datei ist viel größer als eine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be read completely: %2
%3 of its values were used; the others are first settings.%4</source>
        <translation>Die Einstellungsdatei
%1
konnte nicht ganz gelesen werden: %2
%3 ihrer Werte wurden benutzt; für die anderen gelten die Grundeinstellungen.%4</translation>
    </message>
    <message>
        <source>
The damaged file was kept as
%1</source>
        <translation>
Die beschädigte Datei wurde aufbewahrt als
%1</translation>
    </message>
</context>
<context>
    <name>TrajectoryReport</name>
    <message>
        <source>Parameters:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Current Angle = %1 degrees</source>
        <translation>Winkel = %1 Grad</translation>
    </message>
    <message>
        <source>Current Speed = %1</source>
        <translation>Geschwindigkeit = %1</translation>
    </message>
    <message>
        <source>Mark X = %1</source>
        <translation>Ziel X = %1</translation>
    </message>
    <message>
        <source>Mark y = %1</source>
        <translation>Ziel Y = %1</translation>
    </message>
</context>
<context>
    <name>WeatherReport</name>
    <message>
        <source>File: %1, Page %2</source>
        <translation>Datei: %1, Seite %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Höchst-</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tiefst-</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessener</translation>
    </message>
    <message>
        <source>Barometric</source>
        <translation>Luft-</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>temperatur</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>druck</translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Wetterbeobachtung</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Temperatures:</source>
        <translation>Temperaturen:</translation>
    </message>
    <message>
        <source>  High  = %1</source>
        <translation>  Max.  = %1</translation>
    </message>
    <message>
        <source>  Ave   = %1</source>
        <translation>  Mittel= %1</translation>
    </message>
    <message>
        <source>  Low   = %1</source>
        <translation>  Min.  = %1</translation>
    </message>
    <message>
        <source>  Trend = %1</source>
        <translation>  Trend = %1</translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>Tiefsttemperatur</translation>
    </message>
    <message>
        <source>Precipitation:</source>
        <translation>Niederschlag:</translation>
    </message>
    <message>
        <source>  Total = %1</source>
        <translation>  Summe = %1</translation>
    </message>
    <message>
        <source>Barometric Pressure:</source>
        <translation>Luftdruck:</translation>
    </message>
</context>
<context>
    <name>qx::CircuitsWindow</name>
    <message>
        <source>Battery, positive end up</source>
        <translation>Batterie, Pluspol oben</translation>
    </message>
    <message>
        <source>Battery, positive end right</source>
        <translation>Batterie, Pluspol rechts</translation>
    </message>
    <message>
        <source>Battery, positive end down</source>
        <translation>Batterie, Pluspol unten</translation>
    </message>
    <message>
        <source>Battery, positive end left</source>
        <translation>Batterie, Pluspol links</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation>Willst du wirklich den ganzen Stromkreis löschen?</translation>
    </message>
    <message>
        <source>Circuits: the circuit board, printed %1</source>
        <translation>Stromkreise: das Schaltbrett, gedruckt am %1</translation>
    </message>
    <message>
        <source>Print Circuit</source>
        <translation>Stromkreis drucken</translation>
    </message>
    <message>
        <source>Circuit board</source>
        <translation>Schaltbrett</translation>
    </message>
    <message>
        <source>Press 1 to 9 to choose a position</source>
        <translation>Drücke 1 bis 9, um einen Platz zu wählen</translation>
    </message>
    <message>
        <source>Branch %1 voltage</source>
        <translation>Zweig %1, Spannung</translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation>Kurzschluss!</translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair</source>
        <translation>Klicke auf Lampe: kaputt/heil</translation>
    </message>
    <message>
        <source>Click Switch to Open/Close</source>
        <translation>Klicke auf Schalter: auf/zu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation>&amp;Simulieren</translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation>Alles &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Print Circuit</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Draht</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Or press the numbers 1 to 9</source>
        <translation>Oder drücke 1 bis 9</translation>
    </message>
    <message>
        <source>Click a place to choose a part</source>
        <translation>Klicke auf Platz, wähle ein Teil</translation>
    </message>
    <message>
        <source>, lit</source>
        <translation>, leuchtet</translation>
    </message>
    <message>
        <source>, dark</source>
        <translation>, aus</translation>
    </message>
    <message>
        <source>Click a lamp or a switch</source>
        <translation>Klicke auf Lampe oder Schalter</translation>
    </message>
    <message>
        <source>battery, positive end up</source>
        <translation>Batterie, Pluspol oben</translation>
    </message>
    <message>
        <source>battery, positive end left</source>
        <translation>Batterie, Pluspol links</translation>
    </message>
    <message>
        <source>battery, positive end down</source>
        <translation>Batterie, Pluspol unten</translation>
    </message>
    <message>
        <source>battery, positive end right</source>
        <translation>Batterie, Pluspol rechts</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>burnt-out lamp</source>
        <translation>kaputte Lampe</translation>
    </message>
    <message>
        <source>closed switch</source>
        <translation>geschlossener Schalter</translation>
    </message>
    <message>
        <source>open switch</source>
        <translation>offener Schalter</translation>
    </message>
    <message>
        <source>wire</source>
        <translation>Draht</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>qx::CoinPage</name>
    <message>
        <source>Number of Heads</source>
        <translation>Anzahl Kopf</translation>
    </message>
    <message>
        <source>How Many Coins?</source>
        <translation>Wie viele Münzen?</translation>
    </message>
    <message>
        <source>How Many Flips?</source>
        <translation>Wie viele Würfe?</translation>
    </message>
    <message>
        <source>&amp;Flip Coins</source>
        <translation>Münzen &amp;werfen</translation>
    </message>
    <message>
        <source>Heads</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Print Coins Results</source>
        <translation>Münzen-Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Heads %1, Actual</source>
        <translation>Kopf %1, gezählt</translation>
    </message>
    <message>
        <source>Heads %1, Theory</source>
        <translation>Kopf %1, erwartet</translation>
    </message>
    <message>
        <source>Table of heads, %1</source>
        <translation>Tabelle für Kopf, %1</translation>
    </message>
    <message>
        <source>Totals For %1 Flips</source>
        <translation>Würfe bisher: %1</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The letter on a coin that shows heads, the first letter of &quot;Heads&quot;.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The letter on a coin that shows tails, the first letter of &quot;Tails&quot;.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Heads</source>
        <comment>the side a coin shows</comment>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Tails</source>
        <comment>the side a coin shows</comment>
        <translation>Zahl</translation>
    </message>
</context>
<context>
    <name>qx::DicePage</name>
    <message>
        <source>Total On Dice</source>
        <translation>Augensumme</translation>
    </message>
    <message>
        <source>How Many Dice?</source>
        <translation>Wie viele Würfel?</translation>
    </message>
    <message>
        <source>How Many Rolls?</source>
        <translation>Wie oft würfeln?</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Number of Rolls</source>
        <translation>Anzahl Würfe</translation>
    </message>
    <message>
        <source>Current Dice Total</source>
        <translation>Letzte Augensumme</translation>
    </message>
    <message>
        <source>Die showing %1</source>
        <translation>Würfel zeigt %1</translation>
    </message>
    <message>
        <source>Print Dice Results</source>
        <translation>Würfel-Ergebnisse drucken</translation>
    </message>
</context>
<context>
    <name>qx::HelpWindow</name>
    <message>
        <source>Quorvex Help</source>
        <translation>Quorvex-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>qx::LanderWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Altitude %1</source>
        <translation>Höhe %1</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>View of the Moon&apos;s surface, the craft and the pad</source>
        <translation>Blick auf die Mondoberfläche, die Fähre und den Landeplatz</translation>
    </message>
    <message>
        <source>Scanner: where the craft and the pad are</source>
        <translation>Scanner: wo die Fähre und der Landeplatz sind</translation>
    </message>
    <message>
        <source>Pad on the scanner</source>
        <translation>Landeplatz auf dem Scanner</translation>
    </message>
    <message>
        <source>Craft on the scanner</source>
        <translation>Fähre auf dem Scanner</translation>
    </message>
    <message>
        <source>Trajectory to Pad</source>
        <translation>Flugbahn zum Landeplatz</translation>
    </message>
    <message>
        <source>Trajectory to the pad</source>
        <translation>Flugbahn zum Landeplatz</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Treibstoff</translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation>Kein Treibstoff</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Wenig Treibstoff</translation>
    </message>
    <message>
        <source>Crash!!</source>
        <translation>Absturz!!</translation>
    </message>
    <message>
        <source>Landed</source>
        <translation>Gelandet</translation>
    </message>
    <message>
        <source>Value (m)</source>
        <translation>Wert (m)</translation>
    </message>
    <message>
        <source>Value (ft)</source>
        <translation>Wert (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <translation>Tempo (m/s)</translation>
    </message>
    <message>
        <source>Speed (ft/s)</source>
        <translation>Tempo (ft/s)</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Darüber</translation>
    </message>
    <message>
        <source>Auto-Pilot</source>
        <translation>Autopilot</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>Senior</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>%1 Level</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US (englisch)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Treibstoff:</translation>
    </message>
    <message>
        <source>Thrusters:</source>
        <translation>Düsen:</translation>
    </message>
    <message>
        <source>Left thruster</source>
        <translation>Linke Düse</translation>
    </message>
    <message>
        <source>Up thruster</source>
        <translation>Düse nach oben</translation>
    </message>
    <message>
        <source>Right thruster</source>
        <translation>Rechte Düse</translation>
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
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Your settings could not be saved in
%1
%2</source>
        <translation>Deine Einstellungen konnten nicht gespeichert werden in
%1
%2</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Stromkreise</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Mondlandefähre</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Pendel</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robotik</translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation>Raketen</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Flugbahnen</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Wasserrad</translation>
    </message>
    <message>
        <source>Weather Watch</source>
        <translation>Wetterbeobachtung</translation>
    </message>
    <message>
        <source>Quorvex, Version 4.0</source>
        <translation>Quorvex, Version 4.0</translation>
    </message>
</context>
<context>
    <name>qx::LeverWindow</name>
    <message>
        <source>Lever picture</source>
        <translation>Bild des Hebels</translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation>Kraft ausüben</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Werte ändern</translation>
    </message>
    <message>
        <source>%1 Class Lever</source>
        <translation>Hebel %1 Klasse</translation>
    </message>
    <message>
        <source>Print Lever</source>
        <translation>Hebel drucken</translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation>Hebel-Themen</translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation>Lerne Hebel kennen</translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation>Arbeite mit Hebeln</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>Kraftarm</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>Lastarm</translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation>Drehpunkt verschieben</translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation>Kraft verschieben</translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation>Last verschieben</translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation>Last ändern</translation>
    </message>
    <message>
        <source>Screen %1 of %2: %3</source>
        <translation>Seite %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1, the beam is level</source>
        <translation>%1, der Balken ist waagerecht</translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, left end down</source>
        <translation>%1, der Balken ist %2 Grad geneigt, linkes Ende unten</translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, right end down</source>
        <translation>%1, der Balken ist %2 Grad geneigt, rechtes Ende unten</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Vorige Seite</translation>
    </message>
</context>
<context>
    <name>qx::MarblePage</name>
    <message>
        <source>Marble board</source>
        <translation>Murmelbrett</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Bin %1</source>
        <translation>Fach %1</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Fallen lassen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Marbles Results</source>
        <translation>Murmel-Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Bin %1, Actual</source>
        <translation>Fach %1, gezählt</translation>
    </message>
    <message>
        <source>Bin %1, Theory</source>
        <translation>Fach %1, erwartet</translation>
    </message>
    <message>
        <source>Table of bins, %1</source>
        <translation>Tabelle der Fächer, %1</translation>
    </message>
    <message>
        <source>Totals for %1 Marbles</source>
        <translation>Murmeln bisher: %1</translation>
    </message>
    <message>
        <source>Totals For %1 Marbles</source>
        <translation>Murmeln bisher: %1</translation>
    </message>
</context>
<context>
    <name>qx::PendulumWindow</name>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation>Diagramme drucken</translation>
    </message>
    <message>
        <source>Pendulum run of %1, printed %2</source>
        <translation>Pendel: Versuch über %1, gedruckt am %2</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Pendel</translation>
    </message>
    <message>
        <source>Angle against time</source>
        <translation>Winkel über der Zeit</translation>
    </message>
    <message>
        <source>Speed against angle</source>
        <translation>Tempo über dem Winkel</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US (englisch)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>&amp;Print Plots</source>
        <translation>Diagramme &amp;drucken</translation>
    </message>
    <message>
        <source>Angle (deg)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masse (oz)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masse (g)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Länge (Zoll)</translation>
    </message>
    <message>
        <source>Length (cm)</source>
        <translation>Länge (cm)</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>qx::ProbabilityWindow</name>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Murmeln</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Toothpicks</source>
        <translation>Zahnstocher</translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation>Experimente</translation>
    </message>
</context>
<context>
    <name>qx::RoboticsWindow</name>
    <message>
        <source>Grid with the robot arm</source>
        <translation>Gitter mit dem Roboterarm</translation>
    </message>
    <message>
        <source>Click the grid, or use the arrow keys, to set the point</source>
        <translation>Klicke ins Gitter oder benutze die Pfeiltasten, um den Punkt zu setzen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Be&amp;wegen</translation>
    </message>
    <message>
        <source>Robotics Simulation, printed %1</source>
        <translation>Robotik-Simulation, gedruckt am %1</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Gitter drucken</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robotik</translation>
    </message>
    <message>
        <source>Robot arm</source>
        <translation>Roboterarm</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Clear Path</source>
        <translation>Pfad &amp;löschen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Change A1 and A2 to see how X and Y change and to view path followed.</source>
        <translation>Ändere A1 und A2. Dann siehst du, wie sich X und Y ändern und welchen Weg die Spitze nimmt.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>Desired</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Desired X</source>
        <translation>Ziel X</translation>
    </message>
    <message>
        <source>Desired Y</source>
        <translation>Ziel Y</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Move order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>A1 First</source>
        <translation>A1 zuerst</translation>
    </message>
    <message>
        <source>A2 First</source>
        <translation>A2 zuerst</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Zusammen</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Ellbogen</translation>
    </message>
    <message>
        <source>A2 &gt; 0</source>
        <translation>A2 &gt; 0</translation>
    </message>
    <message>
        <source>A2 &lt; 0</source>
        <translation>A2 &lt; 0</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Kürzester Weg</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>A1 shoulder angle</source>
        <translation>A1 Schulterwinkel</translation>
    </message>
    <message>
        <source>A2 elbow angle</source>
        <translation>A2 Ellbogenwinkel</translation>
    </message>
    <message>
        <source>A1 resolution</source>
        <translation>A1 Schrittweite</translation>
    </message>
    <message>
        <source>A2 resolution</source>
        <translation>A2 Schrittweite</translation>
    </message>
    <message>
        <source>L1 length</source>
        <translation>L1 Länge</translation>
    </message>
    <message>
        <source>L2 length</source>
        <translation>L2 Länge</translation>
    </message>
    <message>
        <source>Path steps</source>
        <translation>Schritte auf dem Pfad</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A1Res</source>
        <translation>A1Res</translation>
    </message>
    <message>
        <source>A2Res</source>
        <translation>A2Res</translation>
    </message>
    <message>
        <source>Tip X</source>
        <translation>Spitze X</translation>
    </message>
    <message>
        <source>Tip Y</source>
        <translation>Spitze Y</translation>
    </message>
    <message>
        <source>A1 first</source>
        <translation>A1 zuerst</translation>
    </message>
    <message>
        <source>A2 first</source>
        <translation>A2 zuerst</translation>
    </message>
    <message>
        <source>together</source>
        <translation>zusammen</translation>
    </message>
    <message>
        <source>keep A2 greater than 0</source>
        <translation>A2 größer als 0 halten</translation>
    </message>
    <message>
        <source>keep A2 less than 0</source>
        <translation>A2 kleiner als 0 halten</translation>
    </message>
    <message>
        <source>shortest motion</source>
        <translation>kürzeste Bewegung</translation>
    </message>
    <message>
        <source>%1 direction</source>
        <translation>%1 Drehrichtung</translation>
    </message>
    <message>
        <source>%1 CCW</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1 CW</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>counterclockwise</source>
        <translation>linksherum, gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>rechtsherum, im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>shortest distance</source>
        <translation>kürzester Weg</translation>
    </message>
</context>
<context>
    <name>qx::RocketryWindow</name>
    <message>
        <source>Stop the flight</source>
        <translation>Flug anhalten</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Rocketry Simulation, printed %1</source>
        <translation>Raketen-Simulation, gedruckt am %1</translation>
    </message>
    <message>
        <source>Print Launch Results</source>
        <translation>Flugergebnisse drucken</translation>
    </message>
    <message>
        <source>Thrust (N)</source>
        <translation>Schubkraft (N)</translation>
    </message>
    <message>
        <source>Burn Time (s)</source>
        <translation>Brenndauer (s)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masse (g)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Use Chute?</source>
        <translation>Fallschirm?</translation>
    </message>
    <message>
        <source>US Units</source>
        <translation>US (englisch)</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Sky with the rocket</source>
        <translation>Himmel mit der Rakete</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Exhaust smoke</source>
        <translation>Abgase</translation>
    </message>
    <message>
        <source>Parachute</source>
        <translation>Fallschirm</translation>
    </message>
    <message>
        <source>Altitude Profile</source>
        <translation>Verlauf der Höhe</translation>
    </message>
    <message>
        <source>Speed Profile</source>
        <translation>Verlauf der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Net Force Profile</source>
        <translation>Verlauf der Gesamtkraft</translation>
    </message>
    <message>
        <source>Flight Time</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <translation>Größte Höhe</translation>
    </message>
    <message>
        <source>Reached At</source>
        <translation>Erreicht nach</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <translation>Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>Descent Speed</source>
        <translation>Sinkgeschwindigkeit</translation>
    </message>
    <message>
        <source>Maximum Altitude Reached At</source>
        <translation>Größte Höhe erreicht nach</translation>
    </message>
    <message>
        <source>Descent Speed Reached At</source>
        <translation>Sinkgeschwindigkeit erreicht nach</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masse (oz)</translation>
    </message>
    <message>
        <source>ft/s</source>
        <translation>ft/s</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The rocket stands on the pad</source>
        <translation>Die Rakete steht auf der Startrampe</translation>
    </message>
    <message>
        <source>The rocket comes down under its parachute</source>
        <translation>Die Rakete schwebt am Fallschirm herunter</translation>
    </message>
    <message>
        <source>The motor burns: the rocket climbs</source>
        <translation>Der Motor brennt: Die Rakete steigt</translation>
    </message>
    <message>
        <source>The motor is out: the rocket coasts up</source>
        <translation>Der Motor ist aus: Die Rakete steigt ohne Antrieb weiter</translation>
    </message>
    <message>
        <source>The rocket falls</source>
        <translation>Die Rakete fällt</translation>
    </message>
    <message>
        <source>The rocket landed after %1 s</source>
        <translation>Die Rakete ist nach %1 s gelandet</translation>
    </message>
    <message>
        <source>The flight was stopped after %1 s</source>
        <translation>Der Flug wurde nach %1 s angehalten</translation>
    </message>
</context>
<context>
    <name>qx::RunPage</name>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
</context>
<context>
    <name>qx::SimulationWindow</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation>Stromkreise</translation>
    </message>
    <message>
        <source>Moon Lander</source>
        <translation>Mondlandefähre</translation>
    </message>
    <message>
        <source>Levers</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Pendulum</source>
        <translation>Pendel</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robotik</translation>
    </message>
    <message>
        <source>Rocketry</source>
        <translation>Raketen</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Flugbahnen</translation>
    </message>
    <message>
        <source>Water Wheel</source>
        <translation>Wasserrad</translation>
    </message>
    <message>
        <source>Weather Watch, Current File: NEW</source>
        <translation>Wetterbeobachtung, aktuelle Datei: NEU</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Ungültige Werte</translation>
    </message>
    <message>
        <source>Robot arm cannot reach desired end point</source>
        <translation>Der Roboterarm kann den gewünschten Punkt nicht erreichen</translation>
    </message>
    <message>
        <source>It is not a data file.</source>
        <translation>Das ist keine Datendatei.</translation>
    </message>
    <message>
        <source>The file is too large to be a weather data file.</source>
        <translation>Die Datei ist zu groß für eine Wetterdatei.</translation>
    </message>
    <message>
        <source>The file is a link to another file, so it was not replaced.</source>
        <translation>Die Datei ist ein Verweis auf eine andere Datei. Darum wurde sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>There is something other than a data file by that name.</source>
        <translation>Unter diesem Namen gibt es schon etwas, das keine Datendatei ist.</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The file ends before the data of day 60.</source>
        <translation>Die Datei endet vor den Daten von Tag 60.</translation>
    </message>
</context>
<context>
    <name>qx::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
</context>
<context>
    <name>qx::TallyControls</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>qx::TallyPlot</name>
    <message>
        <source>Actual</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation>%1, Achse</translation>
    </message>
</context>
<context>
    <name>qx::ToothpickPage</name>
    <message>
        <source>Toothpick board</source>
        <translation>Boden mit Linien</translation>
    </message>
    <message>
        <source>Dropped (D)</source>
        <translation>Gefallen (D)</translation>
    </message>
    <message>
        <source>Crossed (C)</source>
        <translation>Treffer (C)</translation>
    </message>
    <message>
        <source>2D/C =</source>
        <translation>2D/C =</translation>
    </message>
    <message>
        <source>Drop How Many?</source>
        <translation>Wie viele Zahnstocher?</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Fallen lassen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>qx::TrajectoriesWindow</name>
    <message>
        <source>A Hit!  Good Job!</source>
        <translation>Treffer!  Gut gemacht!</translation>
    </message>
    <message>
        <source>A Hit!  Way to Go!</source>
        <translation>Treffer!  Weiter so!</translation>
    </message>
    <message>
        <source>A Hit!  Right Angle!</source>
        <translation>Treffer!  Guter Winkel!</translation>
    </message>
    <message>
        <source>A Hit!  Nice Speed!</source>
        <translation>Treffer!  Gutes Tempo!</translation>
    </message>
    <message>
        <source>A Hit!  Move Marker!</source>
        <translation>Treffer!  Setz die Zielscheibe um!</translation>
    </message>
    <message>
        <source>Target marker at X %1, Y %2; arrow keys move it</source>
        <translation>Zielscheibe bei X %1, Y %2; die Pfeiltasten bewegen sie</translation>
    </message>
    <message>
        <source>Trajectories Simulation, printed %1</source>
        <translation>Flugbahnen-Simulation, gedruckt am %1</translation>
    </message>
    <message>
        <source>Print Trajectories</source>
        <translation>Flugbahnen drucken</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Flugbahnen</translation>
    </message>
    <message>
        <source>A shot at a target</source>
        <translation>Ein Schuss auf eine Zielscheibe</translation>
    </message>
    <message>
        <source>Shooting grid, 1000 by 500 feet</source>
        <translation>Gitter für die Schüsse, 1000 mal 500 Fuß</translation>
    </message>
    <message>
        <source>Target marker</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>Launch direction</source>
        <translation>Richtung des Schusses</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Angle, degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Speed, feet per second</source>
        <translation>Geschwindigkeit in Fuß pro Sekunde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Take Shot</source>
        <translation>&amp;Schießen</translation>
    </message>
    <message>
        <source>&amp;Clear Grid</source>
        <translation>Gitter &amp;löschen</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Mark X</source>
        <translation>Ziel X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Mark Y</source>
        <translation>Ziel Y</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Missed ...  Closest at X =%1, Y =%2</source>
        <translation>Daneben ...  Am nächsten bei X =%1, Y =%2</translation>
    </message>
</context>
<context>
    <name>qx::WeatherWindow</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Record Weather Data</source>
        <translation>Wetterdaten eintragen</translation>
    </message>
    <message>
        <source>Plot Weather Data</source>
        <translation>Wetterdaten zeichnen</translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data in its table was saved.  Do you want that data back?</source>
        <translation>Die Wetterbeobachtung wurde geschlossen, bevor die Daten in ihrer Tabelle gespeichert waren.  Willst du diese Daten zurückhaben?</translation>
    </message>
    <message>
        <source>Weather Watch was closed before the data of %1 was saved.  Do you want that data back?</source>
        <translation>Die Wetterbeobachtung wurde geschlossen, bevor die Daten von %1 gespeichert waren.  Willst du diese Daten zurückhaben?</translation>
    </message>
    <message>
        <source>Unsaved Data</source>
        <translation>Nicht gespeicherte Daten</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Die Datei gibt es schon</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Willst du die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Datei drucken</translation>
    </message>
    <message>
        <source>Print Plots</source>
        <translation>Diagramme drucken</translation>
    </message>
    <message>
        <source>Weather records</source>
        <translation>Wetterdaten</translation>
    </message>
    <message>
        <source>Tab or Enter goes to the next box, Shift+Tab back, the arrows change the day; Escape leaves the table</source>
        <translation>Tab oder Enter geht zum nächsten Feld, Umschalt+Tab zurück, die Pfeiltasten wechseln den Tag; Esc verlässt die Tabelle</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source> Temperatures</source>
        <translation> Temperaturen</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Temperature plot</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Precipitation plot</source>
        <translation>Niederschlagsdiagramm</translation>
    </message>
    <message>
        <source>Pressure plot</source>
        <translation>Luftdruckdiagramm</translation>
    </message>
    <message>
        <source>Temperature Summary</source>
        <translation>Übersicht Temperatur</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Highest high temperature</source>
        <translation>Höchster Wert der Höchsttemperaturen</translation>
    </message>
    <message>
        <source>Average high temperature</source>
        <translation>Mittelwert der Höchsttemperaturen</translation>
    </message>
    <message>
        <source>Lowest high temperature</source>
        <translation>Niedrigster Wert der Höchsttemperaturen</translation>
    </message>
    <message>
        <source>Trend of the high temperatures</source>
        <translation>Trend der Höchsttemperaturen</translation>
    </message>
    <message>
        <source>Highest low temperature</source>
        <translation>Höchster Wert der Tiefsttemperaturen</translation>
    </message>
    <message>
        <source>Average low temperature</source>
        <translation>Mittelwert der Tiefsttemperaturen</translation>
    </message>
    <message>
        <source>Lowest low temperature</source>
        <translation>Niedrigster Wert der Tiefsttemperaturen</translation>
    </message>
    <message>
        <source>Trend of the low temperatures</source>
        <translation>Trend der Tiefsttemperaturen</translation>
    </message>
    <message>
        <source>Precipitation Summary</source>
        <translation>Übersicht Niederschlag</translation>
    </message>
    <message>
        <source>Highest precipitation</source>
        <translation>Höchster Niederschlag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total precipitation</source>
        <translation>Niederschlag insgesamt</translation>
    </message>
    <message>
        <source>Pressure Summary</source>
        <translation>Übersicht Luftdruck</translation>
    </message>
    <message>
        <source>Highest pressure</source>
        <translation>Höchster Luftdruck</translation>
    </message>
    <message>
        <source>Lowest pressure</source>
        <translation>Niedrigster Luftdruck</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Day %1 %2</source>
        <translation>Tag %1 %2</translation>
    </message>
    <message>
        <source>First day shown</source>
        <translation>Erster gezeigter Tag</translation>
    </message>
    <message>
        <source>Temperature plot top</source>
        <translation>Temperaturdiagramm oben</translation>
    </message>
    <message>
        <source>Temperature plot bottom</source>
        <translation>Temperaturdiagramm unten</translation>
    </message>
    <message>
        <source>Precipitation plot top</source>
        <translation>Niederschlagsdiagramm oben</translation>
    </message>
    <message>
        <source>Precipitation plot bottom</source>
        <translation>Niederschlagsdiagramm unten</translation>
    </message>
    <message>
        <source>Pressure plot top</source>
        <translation>Luftdruckdiagramm oben</translation>
    </message>
    <message>
        <source>Pressure plot bottom</source>
        <translation>Luftdruckdiagramm unten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>Nied.</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to exit?</source>
        <translation>Die Daten in der Datei sind nicht gespeichert und gehen verloren.  Willst du die Wetterbeobachtung trotzdem beenden?</translation>
    </message>
    <message>
        <source>Weather Watch, Current File: %1</source>
        <translation>Wetterbeobachtung, aktuelle Datei: %1</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to start a new file?</source>
        <translation>Die Daten in der Datei sind nicht gespeichert und gehen verloren.  Willst du trotzdem eine neue Datei anfangen?</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to open a file?</source>
        <translation>Die Daten in der Datei sind nicht gespeichert und gehen verloren.  Willst du trotzdem eine Datei öffnen?</translation>
    </message>
    <message>
        <source>Error Opening File</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot name a file in this folder.</source>
        <translation>In diesem Ordner kann keine Datei „%1“ heißen.</translation>
    </message>
    <message>
        <source>NEW</source>
        <comment>the name of a table not saved to a file yet</comment>
        <translation>NEU</translation>
    </message>
</context>
<context>
    <name>qx::WheelParametersDialog</name>
    <message>
        <source>Water Wheel Parameters</source>
        <translation>Wasserrad-Einstellungen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>US (English)</source>
        <translation>US (englisch)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>N Cans</source>
        <translation>N Dosen</translation>
    </message>
    <message>
        <source>Number of cans</source>
        <translation>Anzahl der Dosen</translation>
    </message>
    <message>
        <source>L Stick (in)</source>
        <translation>L Stab (Zoll)</translation>
    </message>
    <message>
        <source>L Stick (cm)</source>
        <translation>L Stab (cm)</translation>
    </message>
    <message>
        <source>Stick length (inches)</source>
        <translation>Länge des Stabs (Zoll)</translation>
    </message>
    <message>
        <source>Stick length (centimetres)</source>
        <translation>Länge des Stabs (Zentimeter)</translation>
    </message>
    <message>
        <source>M Stick (oz)</source>
        <translation>M Stab (oz)</translation>
    </message>
    <message>
        <source>M Stick (g)</source>
        <translation>M Stab (g)</translation>
    </message>
    <message>
        <source>Stick mass (ounces)</source>
        <translation>Masse des Stabs (Unzen)</translation>
    </message>
    <message>
        <source>Stick mass (grams)</source>
        <translation>Masse des Stabs (Gramm)</translation>
    </message>
    <message>
        <source>D Can (in)</source>
        <translation>D Dose (Zoll)</translation>
    </message>
    <message>
        <source>D Can (cm)</source>
        <translation>D Dose (cm)</translation>
    </message>
    <message>
        <source>Can diameter (inches)</source>
        <translation>Durchmesser der Dose (Zoll)</translation>
    </message>
    <message>
        <source>Can diameter (centimetres)</source>
        <translation>Durchmesser der Dose (Zentimeter)</translation>
    </message>
    <message>
        <source>H Can (in)</source>
        <translation>H Dose (Zoll)</translation>
    </message>
    <message>
        <source>H Can (cm)</source>
        <translation>H Dose (cm)</translation>
    </message>
    <message>
        <source>Can height (inches)</source>
        <translation>Höhe der Dose (Zoll)</translation>
    </message>
    <message>
        <source>Can height (centimetres)</source>
        <translation>Höhe der Dose (Zentimeter)</translation>
    </message>
    <message>
        <source>M Can (oz)</source>
        <translation>M Dose (oz)</translation>
    </message>
    <message>
        <source>M Can (g)</source>
        <translation>M Dose (g)</translation>
    </message>
    <message>
        <source>Empty can mass (ounces)</source>
        <translation>Masse der leeren Dose (Unzen)</translation>
    </message>
    <message>
        <source>Empty can mass (grams)</source>
        <translation>Masse der leeren Dose (Gramm)</translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation>T Leeren (s)</translation>
    </message>
    <message>
        <source>Time for a full can to drain (seconds)</source>
        <translation>Zeit, bis eine volle Dose leer ist (Sekunden)</translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation>T Füllen (s)</translation>
    </message>
    <message>
        <source>Time for the full stream to fill a can (seconds)</source>
        <translation>Zeit, bis der volle Strahl eine Dose füllt (Sekunden)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
</context>
<context>
    <name>qx::WheelWindow</name>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Water stream</source>
        <translation>Wasserstrahl</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Zufluss</translation>
    </message>
    <message>
        <source>Flow gauge</source>
        <translation>Anzeige für den Zufluss</translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation>Wasserrad</translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation>Diagramm Tempo</translation>
    </message>
    <message>
        <source>Height of can 1 chart</source>
        <translation>Diagramm Höhe von Dose 1</translation>
    </message>
    <message>
        <source>Water level chart</source>
        <translation>Diagramm Wasserstand</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation>Zufluss (%1)</translation>
    </message>
    <message>
        <source>oz/s</source>
        <translation>oz/s</translation>
    </message>
    <message>
        <source>g/s</source>
        <translation>g/s</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>PEGEL</translation>
    </message>
</context>
</TS>
