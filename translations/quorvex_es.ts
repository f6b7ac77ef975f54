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
        <translation>Las palancas son máquinas simples
que te ayudan a trabajar. Cuando
aplicas una fuerza, la palanca gira
sobre un punto de apoyo y mueve una
carga. Si la fuerza que aplicas es
menor que la carga, tienes una
«ventaja mecánica». Cuanto más lejos
del punto de apoyo empujas, mayor es
la ventaja.</translation>
    </message>
    <message>
        <source>If we call the distance from the  
effort to the fulcrum D Effort and
the distance from the load to the 
fulcrum D Load, we find a lever is
balanced when:</source>
        <translation>La distancia de la fuerza al punto
de apoyo se llama D Fuerza. La
distancia de la carga al punto de
apoyo se llama D Carga. La palanca
está en equilibrio cuando:</translation>
    </message>
    <message>
        <source> Effort x D Effort = Load x D Load</source>
        <translation> Fuerza x D Fuerza = Carga x D Carga</translation>
    </message>
    <message>
        <source>Mechanical advantage is defined as:</source>
        <translation>La ventaja mecánica se define así:</translation>
    </message>
    <message>
        <source>         D Effort / D Load</source>
        <translation>         D Fuerza / D Carga</translation>
    </message>
    <message>
        <source>If this is equal to 1, there is no  
advantage (Effort=Load), if greater 
than 1, an advantage (Effort&lt;Load), 
and if less than 1, we call it a    
disadvantage (Effort&gt;Load).</source>
        <translation>Si es igual a 1, no hay ventaja
(Fuerza=Carga). Si es mayor que 1,
hay ventaja (Fuerza&lt;Carga). Si es
menor que 1, lo llamamos desventaja
(Fuerza&gt;Carga).</translation>
    </message>
    <message>
        <source>There are three classes of levers
(first, second, third), depending on
location of the effort, fulcrum, and
load. Study the terms above and then
continue to see each lever class. In
each example and throughout this
program, the lever is 10 units long.</source>
        <translation>Hay tres clases de palancas
(primera, segunda y tercera). La
clase depende de dónde están la
fuerza, el punto de apoyo y la
carga. Estudia las palabras de
arriba y luego sigue para ver cada
clase. En todos los ejemplos y en
todo el programa, la palanca mide
10 unidades.</translation>
    </message>
    <message>
        <source>1st Class Lever: </source>
        <translation>Palanca de 1.ª clase: </translation>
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
        <translation>el punto de
apoyo está entre la fuerza y la
carga. Si la carga y la fuerza están
a la misma distancia del punto de
apoyo, no hay ventaja. Si aplicas la
fuerza más lejos o acercas la carga,
tienes ventaja. Alicates, tijeras y
patas de cabra son palancas de 1.ª
clase.</translation>
    </message>
    <message>
        <source>2nd Class Lever: </source>
        <translation>Palanca de 2.ª clase: </translation>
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
        <translation>la carga está
entre la fuerza y el punto de apoyo.
Aquí están a la misma distancia,
pero la fuerza está el doble de
lejos del punto de apoyo que la
carga. Por eso la ventaja mecánica
es 2. Destornilladores, cascanueces
y carretillas son palancas de 2.ª
clase.</translation>
    </message>
    <message>
        <source>3rd Class Lever: </source>
        <translation>Palanca de 3.ª clase: </translation>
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
        <translation>la fuerza está
entre la carga y el punto de apoyo.
Otra vez están a la misma distancia,
pero ahora la fuerza está a la mitad
de distancia que la carga. Es una
desventaja. Sirve para agarrar algo
con cuidado. Tu antebrazo, las
pinzas y las tenazas son palancas de
3.ª clase.</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Fulcrum</source>
        <translation>Punto de apoyo</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Palanca</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D Fuerza</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D Carga</translation>
    </message>
</context>
<context>
    <name>LeverReport</name>
    <message>
        <source>Levers</source>
        <translation>Palancas</translation>
    </message>
    <message>
        <source>%1 - Load =%2</source>
        <translation>%1 - Carga =%2</translation>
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
    <name>PendulumReport</name>
    <message>
        <source>Parameters:</source>
        <translation>Ajustes:</translation>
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
        <translation>Probabilidad: experimentos, impresos el %1</translation>
    </message>
    <message>
        <source>COINS:</source>
        <translation>MONEDAS:</translation>
    </message>
    <message>
        <source>Number of Heads</source>
        <translation>Número de caras</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>DICE:</source>
        <translation>DADOS:</translation>
    </message>
    <message>
        <source>Dice Total</source>
        <translation>Suma de dados</translation>
    </message>
    <message>
        <source>MARBLES:</source>
        <translation>CANICAS:</translation>
    </message>
    <message>
        <source>Bin Number</source>
        <translation>Número de caja</translation>
    </message>
    <message>
        <source>Flipped %1 Coins, %2 Times</source>
        <translation>Monedas: %1, lanzamientos: %2</translation>
    </message>
    <message>
        <source>Number o</source>
        <comment>The first half of &quot;Number of Heads&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Número d</translation>
    </message>
    <message>
        <source>Act</source>
        <comment>The first half of &quot;Actual&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Re</translation>
    </message>
    <message>
        <source>The</source>
        <comment>The first half of &quot;Theory&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Teo</translation>
    </message>
    <message>
        <source>Rolled %1 Dice, %2 Times</source>
        <translation>Dados: %1, tiradas: %2</translation>
    </message>
    <message>
        <source>Dice T</source>
        <comment>The first half of &quot;Dice Total&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Suma d</translation>
    </message>
    <message>
        <source>Dropped %1 Marbles</source>
        <translation>Canicas caídas: %1</translation>
    </message>
    <message>
        <source>Bin N</source>
        <comment>The first half of &quot;Bin Number&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Número d</translation>
    </message>
    <message>
        <source>Actu</source>
        <comment>The first half of &quot;Actual&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Re</translation>
    </message>
    <message>
        <source>Theo</source>
        <comment>The first half of &quot;Theory&quot;: its column&apos;s numbers are centred where it ends.</comment>
        <translation>Teo</translation>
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
        <translation>Haz clic para fijar el destino</translation>
    </message>
    <message>
        <source>Click Grid To Establish Path Endpoint</source>
        <translation>Haz clic para fijar el final de la ruta</translation>
    </message>
</context>
<context>
    <name>RoboticsReport</name>
    <message>
        <source>Move A1 Counterclockwise - </source>
        <translation>Girar A1 en sentido antihorario - </translation>
    </message>
    <message>
        <source>Move A1 Clockwise - </source>
        <translation>Girar A1 en sentido horario - </translation>
    </message>
    <message>
        <source>Move A1 Shortest Distance - </source>
        <translation>Girar A1 por el camino más corto - </translation>
    </message>
    <message>
        <source>Move A2 Counterclockwise</source>
        <translation>Girar A2 en sentido antihorario</translation>
    </message>
    <message>
        <source>Move A2 Clockwise</source>
        <translation>Girar A2 en sentido horario</translation>
    </message>
    <message>
        <source>Move A2 Shortest Distance</source>
        <translation>Girar A2 por el camino más corto</translation>
    </message>
    <message>
        <source>Forward Mode:</source>
        <translation>Modo directo:</translation>
    </message>
    <message>
        <source>Inverse Mode:</source>
        <translation>Modo inverso:</translation>
    </message>
    <message>
        <source>Path Mode:</source>
        <translation>Modo ruta:</translation>
    </message>
    <message>
        <source>Move A1 First - </source>
        <translation>Mover A1 primero - </translation>
    </message>
    <message>
        <source>Move A2 First - </source>
        <translation>Mover A2 primero - </translation>
    </message>
    <message>
        <source>Move Angles Together - </source>
        <translation>Mover los ángulos juntos - </translation>
    </message>
    <message>
        <source>Keep A2 &gt; 0</source>
        <translation>Mantener A2 &gt; 0</translation>
    </message>
    <message>
        <source>Keep A2 &lt; 0</source>
        <translation>Mantener A2 &lt; 0</translation>
    </message>
    <message>
        <source>Choose A2 for Shortest Motion</source>
        <translation>Elegir A2 para el movimiento más corto</translation>
    </message>
    <message>
        <source>A1 =%1 degrees,%2 degrees of resolution</source>
        <translation>A1 =%1 grados,%2 grados de resolución</translation>
    </message>
    <message>
        <source>A2 =%1 degrees,%2 degrees of resolution</source>
        <translation>A2 =%1 grados,%2 grados de resolución</translation>
    </message>
    <message>
        <source>L1 =%1, L2 =%2</source>
        <translation>L1 =%1, L2 =%2</translation>
    </message>
    <message>
        <source>Arm Position: X =%1, Y =%2</source>
        <translation>Posición del brazo: X =%1, Y =%2</translation>
    </message>
    <message>
        <source>Start Point: X = %1, Y = %2</source>
        <translation>Punto de inicio: X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Desired Point: X = %1, Y = %2</source>
        <translation>Punto de destino: X = %1, Y = %2</translation>
    </message>
    <message>
        <source>Number of Steps on Path =%1</source>
        <translation>Número de pasos de la ruta =%1</translation>
    </message>
</context>
<context>
    <name>RocketryReport</name>
    <message>
        <source> ounces</source>
        <translation> onzas</translation>
    </message>
    <message>
        <source> feet</source>
        <translation> pies</translation>
    </message>
    <message>
        <source> grams</source>
        <translation> gramos</translation>
    </message>
    <message>
        <source> meters</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Input Parameters:</source>
        <translation>Datos de entrada:</translation>
    </message>
    <message>
        <source>Thrust = %1 newtons</source>
        <translation>Empuje = %1 newtons</translation>
    </message>
    <message>
        <source>Burn Time = %1 seconds</source>
        <translation>Tiempo de combustión = %1 segundos</translation>
    </message>
    <message>
        <source>Mass = %1%2</source>
        <translation>Masa = %1%2</translation>
    </message>
    <message>
        <source>Launch Values:</source>
        <translation>Resultados del lanzamiento:</translation>
    </message>
    <message>
        <source>Flight Time = %1 seconds</source>
        <translation>Tiempo de vuelo = %1 segundos</translation>
    </message>
    <message>
        <source>Maximum Speed = %1%2/sec - Reached at %3 seconds</source>
        <translation>Velocidad máxima = %1%2/s - alcanzada a los %3 segundos</translation>
    </message>
    <message>
        <source>Maximum Altitude = %1%2 - Reached at %3 seconds</source>
        <translation>Altura máxima = %1%2 - alcanzada a los %3 segundos</translation>
    </message>
    <message>
        <source>Descent Speed = %1%2/sec - Reached at %3 seconds</source>
        <translation>Velocidad de caída = %1%2/s - alcanzada a los %3 segundos</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>NET FORCE</source>
        <translation>FUERZA NETA</translation>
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
    <name>TrajectoryReport</name>
    <message>
        <source>Parameters:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>Current Angle = %1 degrees</source>
        <translation>Ángulo = %1 grados</translation>
    </message>
    <message>
        <source>Current Speed = %1</source>
        <translation>Velocidad = %1</translation>
    </message>
    <message>
        <source>Mark X = %1</source>
        <translation>Diana X = %1</translation>
    </message>
    <message>
        <source>Mark y = %1</source>
        <translation>Diana Y = %1</translation>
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
    <name>qx::CircuitsWindow</name>
    <message>
        <source>Battery, positive end up</source>
        <translation>Pila, polo positivo arriba</translation>
    </message>
    <message>
        <source>Battery, positive end right</source>
        <translation>Pila, polo positivo a la derecha</translation>
    </message>
    <message>
        <source>Battery, positive end down</source>
        <translation>Pila, polo positivo abajo</translation>
    </message>
    <message>
        <source>Battery, positive end left</source>
        <translation>Pila, polo positivo a la izquierda</translation>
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
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear Circuit</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire circuit?</source>
        <translation>¿Seguro que quieres borrar todo el circuito?</translation>
    </message>
    <message>
        <source>Circuits: the circuit board, printed %1</source>
        <translation>Circuitos: el tablero, impreso el %1</translation>
    </message>
    <message>
        <source>Print Circuit</source>
        <translation>Imprimir circuito</translation>
    </message>
    <message>
        <source>Circuit board</source>
        <translation>Tablero de circuitos</translation>
    </message>
    <message>
        <source>Press 1 to 9 to choose a position</source>
        <translation>Pulsa del 1 al 9 para elegir un lugar</translation>
    </message>
    <message>
        <source>Branch %1 voltage</source>
        <translation>Rama %1, voltaje</translation>
    </message>
    <message>
        <source>Short Circuit!</source>
        <translation>¡Cortocircuito!</translation>
    </message>
    <message>
        <source>Click Lamp to Burn Out/Repair</source>
        <translation>Clic en lámpara: fundir/arreglar</translation>
    </message>
    <message>
        <source>Click Switch to Open/Close</source>
        <translation>Clic en interruptor: abrir/cerrar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>&amp;Simulate Circuit</source>
        <translation>Si&amp;mular</translation>
    </message>
    <message>
        <source>&amp;Clear Circuit</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>&amp;Print Circuit</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Or press the numbers 1 to 9</source>
        <translation>O pulsa del 1 al 9</translation>
    </message>
    <message>
        <source>Click a place to choose a part</source>
        <translation>Clic en un lugar: elegir pieza</translation>
    </message>
    <message>
        <source>, lit</source>
        <translation>, encendida</translation>
    </message>
    <message>
        <source>, dark</source>
        <translation>, apagada</translation>
    </message>
    <message>
        <source>Click a lamp or a switch</source>
        <translation>Clic en lámpara o interruptor</translation>
    </message>
    <message>
        <source>battery, positive end up</source>
        <translation>pila, polo positivo arriba</translation>
    </message>
    <message>
        <source>battery, positive end left</source>
        <translation>pila, polo positivo a la izquierda</translation>
    </message>
    <message>
        <source>battery, positive end down</source>
        <translation>pila, polo positivo abajo</translation>
    </message>
    <message>
        <source>battery, positive end right</source>
        <translation>pila, polo positivo a la derecha</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>lámpara</translation>
    </message>
    <message>
        <source>burnt-out lamp</source>
        <translation>lámpara fundida</translation>
    </message>
    <message>
        <source>closed switch</source>
        <translation>interruptor cerrado</translation>
    </message>
    <message>
        <source>open switch</source>
        <translation>interruptor abierto</translation>
    </message>
    <message>
        <source>wire</source>
        <translation>cable</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>qx::CoinPage</name>
    <message>
        <source>Number of Heads</source>
        <translation>Número de caras</translation>
    </message>
    <message>
        <source>How Many Coins?</source>
        <translation>¿Cuántas monedas?</translation>
    </message>
    <message>
        <source>How Many Flips?</source>
        <translation>¿Cuántas veces?</translation>
    </message>
    <message>
        <source>&amp;Flip Coins</source>
        <translation>&amp;Lanzar monedas</translation>
    </message>
    <message>
        <source>Heads</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>Print Coins Results</source>
        <translation>Imprimir resultados de monedas</translation>
    </message>
    <message>
        <source>Heads %1, Actual</source>
        <translation>Caras %1, real</translation>
    </message>
    <message>
        <source>Heads %1, Theory</source>
        <translation>Caras %1, teoría</translation>
    </message>
    <message>
        <source>Table of heads, %1</source>
        <translation>Tabla de caras, %1</translation>
    </message>
    <message>
        <source>Totals For %1 Flips</source>
        <translation>Lanzamientos: %1</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The letter on a coin that shows heads, the first letter of &quot;Heads&quot;.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The letter on a coin that shows tails, the first letter of &quot;Tails&quot;.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Heads</source>
        <comment>the side a coin shows</comment>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Tails</source>
        <comment>the side a coin shows</comment>
        <translation>Cruz</translation>
    </message>
</context>
<context>
    <name>qx::DicePage</name>
    <message>
        <source>Total On Dice</source>
        <translation>Suma de los dados</translation>
    </message>
    <message>
        <source>How Many Dice?</source>
        <translation>¿Cuántos dados?</translation>
    </message>
    <message>
        <source>How Many Rolls?</source>
        <translation>¿Cuántas tiradas?</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Tirar dados</translation>
    </message>
    <message>
        <source>Number of Rolls</source>
        <translation>Número de tiradas</translation>
    </message>
    <message>
        <source>Current Dice Total</source>
        <translation>Última suma</translation>
    </message>
    <message>
        <source>Die showing %1</source>
        <translation>Dado que muestra %1</translation>
    </message>
    <message>
        <source>Print Dice Results</source>
        <translation>Imprimir resultados de dados</translation>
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
        <translation>Altura %1</translation>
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
        <translation>Altura</translation>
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
        <translation>Imagen de la palanca</translation>
    </message>
    <message>
        <source>Apply Effort</source>
        <translation>Aplicar fuerza</translation>
    </message>
    <message>
        <source>Change Values</source>
        <translation>Cambiar valores</translation>
    </message>
    <message>
        <source>%1 Class Lever</source>
        <translation>Palanca de %1 clase</translation>
    </message>
    <message>
        <source>Print Lever</source>
        <translation>Imprimir palanca</translation>
    </message>
    <message>
        <source>Levers Topics</source>
        <translation>Temas de palancas</translation>
    </message>
    <message>
        <source>Learn About Levers</source>
        <translation>Aprende sobre palancas</translation>
    </message>
    <message>
        <source>Work With Levers</source>
        <translation>Trabaja con palancas</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>D Effort</source>
        <translation>D Fuerza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>D Load</source>
        <translation>D Carga</translation>
    </message>
    <message>
        <source>Move Fulcrum</source>
        <translation>Mover punto de apoyo</translation>
    </message>
    <message>
        <source>Move Effort</source>
        <translation>Mover fuerza</translation>
    </message>
    <message>
        <source>Move Load</source>
        <translation>Mover carga</translation>
    </message>
    <message>
        <source>Change Load</source>
        <translation>Cambiar carga</translation>
    </message>
    <message>
        <source>Screen %1 of %2: %3</source>
        <translation>Pantalla %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1, the beam is level</source>
        <translation>%1, la barra está horizontal</translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, left end down</source>
        <translation>%1, la barra está inclinada %2 grados, extremo izquierdo abajo</translation>
    </message>
    <message>
        <source>%1, the beam is tilted %2 degrees, right end down</source>
        <translation>%1, la barra está inclinada %2 grados, extremo derecho abajo</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Pantalla siguiente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Pantalla anterior</translation>
    </message>
</context>
<context>
    <name>qx::MarblePage</name>
    <message>
        <source>Marble board</source>
        <translation>Tablero de canicas</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>Bin %1</source>
        <translation>Caja %1</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Dejar caer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Marbles Results</source>
        <translation>Imprimir resultados de canicas</translation>
    </message>
    <message>
        <source>Bin %1, Actual</source>
        <translation>Caja %1, real</translation>
    </message>
    <message>
        <source>Bin %1, Theory</source>
        <translation>Caja %1, teoría</translation>
    </message>
    <message>
        <source>Table of bins, %1</source>
        <translation>Tabla de cajas, %1</translation>
    </message>
    <message>
        <source>Totals for %1 Marbles</source>
        <translation>Canicas caídas: %1</translation>
    </message>
    <message>
        <source>Totals For %1 Marbles</source>
        <translation>Canicas caídas: %1</translation>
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
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Canicas</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Toothpicks</source>
        <translation>Palillos</translation>
    </message>
    <message>
        <source>Experiments</source>
        <translation>Experimentos</translation>
    </message>
</context>
<context>
    <name>qx::RoboticsWindow</name>
    <message>
        <source>Grid with the robot arm</source>
        <translation>Cuadrícula con el brazo robot</translation>
    </message>
    <message>
        <source>Click the grid, or use the arrow keys, to set the point</source>
        <translation>Haz clic en la cuadrícula o usa las flechas para fijar el punto</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Robotics Simulation, printed %1</source>
        <translation>Robótica: simulación, impresa el %1</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Imprimir cuadrícula</translation>
    </message>
    <message>
        <source>Robotics</source>
        <translation>Robótica</translation>
    </message>
    <message>
        <source>Robot arm</source>
        <translation>Brazo robot</translation>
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
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Clear Path</source>
        <translation>&amp;Borrar ruta</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Change A1 and A2 to see how X and Y change and to view path followed.</source>
        <translation>Cambia A1 y A2 para ver cómo cambian X e Y y qué camino sigue la punta.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Inicio X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Inicio Y</translation>
    </message>
    <message>
        <source>Desired</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Desired X</source>
        <translation>Destino X</translation>
    </message>
    <message>
        <source>Desired Y</source>
        <translation>Destino Y</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Move order</source>
        <translation>Orden del movimiento</translation>
    </message>
    <message>
        <source>A1 First</source>
        <translation>A1 primero</translation>
    </message>
    <message>
        <source>A2 First</source>
        <translation>A2 primero</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Juntos</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Codo</translation>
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
        <translation>Más corto</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>A1 shoulder angle</source>
        <translation>A1 ángulo del hombro</translation>
    </message>
    <message>
        <source>A2 elbow angle</source>
        <translation>A2 ángulo del codo</translation>
    </message>
    <message>
        <source>A1 resolution</source>
        <translation>A1 resolución</translation>
    </message>
    <message>
        <source>A2 resolution</source>
        <translation>A2 resolución</translation>
    </message>
    <message>
        <source>L1 length</source>
        <translation>L1 longitud</translation>
    </message>
    <message>
        <source>L2 length</source>
        <translation>L2 longitud</translation>
    </message>
    <message>
        <source>Path steps</source>
        <translation>Pasos de la ruta</translation>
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
        <translation>Punta X</translation>
    </message>
    <message>
        <source>Tip Y</source>
        <translation>Punta Y</translation>
    </message>
    <message>
        <source>A1 first</source>
        <translation>A1 primero</translation>
    </message>
    <message>
        <source>A2 first</source>
        <translation>A2 primero</translation>
    </message>
    <message>
        <source>together</source>
        <translation>juntos</translation>
    </message>
    <message>
        <source>keep A2 greater than 0</source>
        <translation>mantener A2 mayor que 0</translation>
    </message>
    <message>
        <source>keep A2 less than 0</source>
        <translation>mantener A2 menor que 0</translation>
    </message>
    <message>
        <source>shortest motion</source>
        <translation>movimiento más corto</translation>
    </message>
    <message>
        <source>%1 direction</source>
        <translation>Sentido de giro de %1</translation>
    </message>
    <message>
        <source>%1 CCW</source>
        <translation>%1 antihorario</translation>
    </message>
    <message>
        <source>%1 CW</source>
        <translation>%1 horario</translation>
    </message>
    <message>
        <source>counterclockwise</source>
        <translation>sentido antihorario</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sentido horario</translation>
    </message>
    <message>
        <source>shortest distance</source>
        <translation>camino más corto</translation>
    </message>
</context>
<context>
    <name>qx::RocketryWindow</name>
    <message>
        <source>Stop the flight</source>
        <translation>Detener el vuelo</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Rocketry Simulation, printed %1</source>
        <translation>Cohetes: simulación, impresa el %1</translation>
    </message>
    <message>
        <source>Print Launch Results</source>
        <translation>Imprimir los resultados del vuelo</translation>
    </message>
    <message>
        <source>Thrust (N)</source>
        <translation>Empuje (N)</translation>
    </message>
    <message>
        <source>Burn Time (s)</source>
        <translation>Combustión (s)</translation>
    </message>
    <message>
        <source>Mass (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Use Chute?</source>
        <translation>¿Paracaídas?</translation>
    </message>
    <message>
        <source>US Units</source>
        <translation>EE. UU. (inglés)</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Sky with the rocket</source>
        <translation>Cielo con el cohete</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Exhaust smoke</source>
        <translation>Humo del motor</translation>
    </message>
    <message>
        <source>Parachute</source>
        <translation>Paracaídas</translation>
    </message>
    <message>
        <source>Altitude Profile</source>
        <translation>Perfil de altura</translation>
    </message>
    <message>
        <source>Speed Profile</source>
        <translation>Perfil de velocidad</translation>
    </message>
    <message>
        <source>Net Force Profile</source>
        <translation>Perfil de la fuerza neta</translation>
    </message>
    <message>
        <source>Flight Time</source>
        <translation>Tiempo de vuelo</translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <translation>Altura máxima</translation>
    </message>
    <message>
        <source>Reached At</source>
        <translation>Alcanzada en</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Descent Speed</source>
        <translation>Velocidad de caída</translation>
    </message>
    <message>
        <source>Maximum Altitude Reached At</source>
        <translation>Altura máxima alcanzada en</translation>
    </message>
    <message>
        <source>Descent Speed Reached At</source>
        <translation>Velocidad de caída alcanzada en</translation>
    </message>
    <message>
        <source>Mass (oz)</source>
        <translation>Masa (oz)</translation>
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
        <translation>El cohete está en la plataforma de lanzamiento</translation>
    </message>
    <message>
        <source>The rocket comes down under its parachute</source>
        <translation>El cohete baja colgado de su paracaídas</translation>
    </message>
    <message>
        <source>The motor burns: the rocket climbs</source>
        <translation>El motor está encendido: el cohete sube</translation>
    </message>
    <message>
        <source>The motor is out: the rocket coasts up</source>
        <translation>El motor se apagó: el cohete sigue subiendo solo</translation>
    </message>
    <message>
        <source>The rocket falls</source>
        <translation>El cohete cae</translation>
    </message>
    <message>
        <source>The rocket landed after %1 s</source>
        <translation>El cohete aterrizó después de %1 s</translation>
    </message>
    <message>
        <source>The flight was stopped after %1 s</source>
        <translation>El vuelo se detuvo después de %1 s</translation>
    </message>
</context>
<context>
    <name>qx::RunPage</name>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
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
        <translation>Observa el tiempo, archivo actual: NUEVO</translation>
    </message>
    <message>
        <source>Invalid Parameters</source>
        <translation>Valores no válidos</translation>
    </message>
    <message>
        <source>Robot arm cannot reach desired end point</source>
        <translation>El brazo robot no puede llegar al punto de destino</translation>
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
    <name>qx::TallyControls</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>qx::TallyPlot</name>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Theory</source>
        <translation>Teoría</translation>
    </message>
    <message>
        <source>%1 axis</source>
        <translation>%1, eje</translation>
    </message>
</context>
<context>
    <name>qx::ToothpickPage</name>
    <message>
        <source>Toothpick board</source>
        <translation>Suelo con líneas</translation>
    </message>
    <message>
        <source>Dropped (D)</source>
        <translation>Caídos (D)</translation>
    </message>
    <message>
        <source>Crossed (C)</source>
        <translation>Cruzan (C)</translation>
    </message>
    <message>
        <source>2D/C =</source>
        <translation>2D/C =</translation>
    </message>
    <message>
        <source>Drop How Many?</source>
        <translation>¿Cuántos palillos?</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Dejar caer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
</context>
<context>
    <name>qx::TrajectoriesWindow</name>
    <message>
        <source>A Hit!  Good Job!</source>
        <translation>¡Le diste!  ¡Buen trabajo!</translation>
    </message>
    <message>
        <source>A Hit!  Way to Go!</source>
        <translation>¡Le diste!  ¡Así se hace!</translation>
    </message>
    <message>
        <source>A Hit!  Right Angle!</source>
        <translation>¡Le diste!  ¡Buen ángulo!</translation>
    </message>
    <message>
        <source>A Hit!  Nice Speed!</source>
        <translation>¡Le diste!  ¡Buena velocidad!</translation>
    </message>
    <message>
        <source>A Hit!  Move Marker!</source>
        <translation>¡Le diste!  ¡Ahora mueve la diana!</translation>
    </message>
    <message>
        <source>Target marker at X %1, Y %2; arrow keys move it</source>
        <translation>Diana en X %1, Y %2; las flechas del teclado la mueven</translation>
    </message>
    <message>
        <source>Trajectories Simulation, printed %1</source>
        <translation>Trayectorias: simulación, impresa el %1</translation>
    </message>
    <message>
        <source>Print Trajectories</source>
        <translation>Imprimir las trayectorias</translation>
    </message>
    <message>
        <source>Trajectories</source>
        <translation>Trayectorias</translation>
    </message>
    <message>
        <source>A shot at a target</source>
        <translation>Un disparo a una diana</translation>
    </message>
    <message>
        <source>Shooting grid, 1000 by 500 feet</source>
        <translation>Cuadrícula de tiro, 1000 por 500 pies</translation>
    </message>
    <message>
        <source>Target marker</source>
        <translation>Diana</translation>
    </message>
    <message>
        <source>Launch direction</source>
        <translation>Dirección del disparo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Angle, degrees</source>
        <translation>Ángulo en grados</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Speed, feet per second</source>
        <translation>Velocidad en pies por segundo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Take Shot</source>
        <translation>&amp;Disparar</translation>
    </message>
    <message>
        <source>&amp;Clear Grid</source>
        <translation>&amp;Borrar cuadrícula</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Diana:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Mark X</source>
        <translation>Diana X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Mark Y</source>
        <translation>Diana Y</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Missed ...  Closest at X =%1, Y =%2</source>
        <translation>Fallaste ...  Lo más cerca fue X =%1, Y =%2</translation>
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
        <source>Print Plots</source>
        <translation>Imprimir gráficas</translation>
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
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Quieres salir de todos modos?</translation>
    </message>
    <message>
        <source>Weather Watch, Current File: %1</source>
        <translation>Observa el tiempo, archivo actual: %1</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to start a new file?</source>
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Quieres empezar un archivo nuevo de todos modos?</translation>
    </message>
    <message>
        <source>Data in unsaved file will be lost.  Do you still want to open a file?</source>
        <translation>Los datos del archivo no están guardados y se perderán.  ¿Quieres abrir un archivo de todos modos?</translation>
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
    <message>
        <source>NEW</source>
        <comment>the name of a table not saved to a file yet</comment>
        <translation>NUEVO</translation>
    </message>
</context>
<context>
    <name>qx::WheelParametersDialog</name>
    <message>
        <source>Water Wheel Parameters</source>
        <translation>Ajustes de la rueda hidráulica</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>N Cans</source>
        <translation>N latas</translation>
    </message>
    <message>
        <source>Number of cans</source>
        <translation>Número de latas</translation>
    </message>
    <message>
        <source>L Stick (in)</source>
        <translation>L varilla (in)</translation>
    </message>
    <message>
        <source>L Stick (cm)</source>
        <translation>L varilla (cm)</translation>
    </message>
    <message>
        <source>Stick length (inches)</source>
        <translation>Longitud de la varilla (pulgadas)</translation>
    </message>
    <message>
        <source>Stick length (centimetres)</source>
        <translation>Longitud de la varilla (centímetros)</translation>
    </message>
    <message>
        <source>M Stick (oz)</source>
        <translation>M varilla (oz)</translation>
    </message>
    <message>
        <source>M Stick (g)</source>
        <translation>M varilla (g)</translation>
    </message>
    <message>
        <source>Stick mass (ounces)</source>
        <translation>Masa de la varilla (onzas)</translation>
    </message>
    <message>
        <source>Stick mass (grams)</source>
        <translation>Masa de la varilla (gramos)</translation>
    </message>
    <message>
        <source>D Can (in)</source>
        <translation>D lata (in)</translation>
    </message>
    <message>
        <source>D Can (cm)</source>
        <translation>D lata (cm)</translation>
    </message>
    <message>
        <source>Can diameter (inches)</source>
        <translation>Diámetro de la lata (pulgadas)</translation>
    </message>
    <message>
        <source>Can diameter (centimetres)</source>
        <translation>Diámetro de la lata (centímetros)</translation>
    </message>
    <message>
        <source>H Can (in)</source>
        <translation>H lata (in)</translation>
    </message>
    <message>
        <source>H Can (cm)</source>
        <translation>H lata (cm)</translation>
    </message>
    <message>
        <source>Can height (inches)</source>
        <translation>Altura de la lata (pulgadas)</translation>
    </message>
    <message>
        <source>Can height (centimetres)</source>
        <translation>Altura de la lata (centímetros)</translation>
    </message>
    <message>
        <source>M Can (oz)</source>
        <translation>M lata (oz)</translation>
    </message>
    <message>
        <source>M Can (g)</source>
        <translation>M lata (g)</translation>
    </message>
    <message>
        <source>Empty can mass (ounces)</source>
        <translation>Masa de la lata vacía (onzas)</translation>
    </message>
    <message>
        <source>Empty can mass (grams)</source>
        <translation>Masa de la lata vacía (gramos)</translation>
    </message>
    <message>
        <source>T Empty (s)</source>
        <translation>T vaciar (s)</translation>
    </message>
    <message>
        <source>Time for a full can to drain (seconds)</source>
        <translation>Tiempo que tarda en vaciarse una lata llena (segundos)</translation>
    </message>
    <message>
        <source>T Fill (s)</source>
        <translation>T llenar (s)</translation>
    </message>
    <message>
        <source>Time for the full stream to fill a can (seconds)</source>
        <translation>Tiempo que tarda el chorro completo en llenar una lata (segundos)</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Fricción</translation>
    </message>
</context>
<context>
    <name>qx::WheelWindow</name>
    <message>
        <source>&amp;Restart</source>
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
        <source>Water stream</source>
        <translation>Chorro de agua</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Flow gauge</source>
        <translation>Indicador de caudal</translation>
    </message>
    <message>
        <source>Water wheel</source>
        <translation>Rueda hidráulica</translation>
    </message>
    <message>
        <source>Speed chart</source>
        <translation>Gráfica de rapidez</translation>
    </message>
    <message>
        <source>Height of can 1 chart</source>
        <translation>Gráfica de altura de la lata 1</translation>
    </message>
    <message>
        <source>Water level chart</source>
        <translation>Gráfica del nivel del agua</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation>Caudal (%1)</translation>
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
        <translation>RAPIDEZ</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEL</translation>
    </message>
</context>
</TS>
