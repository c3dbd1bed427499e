<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Animation</name>
    <message>
        <source>Pas en arrière</source>
        <comment>a command of the stage&apos;s menu: one step of the animation back</comment>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Pas à pas</source>
        <comment>a command of the stage: one step of the animation</comment>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Jour %1</source>
        <extracomment>%1: the days since the start of the animation, a whole number</extracomment>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>la vitesse</source>
        <comment>names the field in a lesson file&apos;s fault</comment>
        <translation>the speed</translation>
    </message>
</context>
<context>
    <name>BodyNames</name>
    <message>
        <source>Noms des planètes</source>
        <translation>Planet names</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>janvier</source>
        <comment>the month, not the planet</comment>
        <translation>January</translation>
    </message>
    <message>
        <source>février</source>
        <comment>the month, not the planet</comment>
        <translation>February</translation>
    </message>
    <message>
        <source>mars</source>
        <comment>the month, not the planet</comment>
        <translation>March</translation>
    </message>
    <message>
        <source>avril</source>
        <comment>the month, not the planet</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>mai</source>
        <comment>the month, not the planet</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>juin</source>
        <comment>the month, not the planet</comment>
        <translation>June</translation>
    </message>
    <message>
        <source>juillet</source>
        <comment>the month, not the planet</comment>
        <translation>July</translation>
    </message>
    <message>
        <source>août</source>
        <comment>the month, not the planet</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>septembre</source>
        <comment>the month, not the planet</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>octobre</source>
        <comment>the month, not the planet</comment>
        <translation>October</translation>
    </message>
    <message>
        <source>novembre</source>
        <comment>the month, not the planet</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>décembre</source>
        <comment>the month, not the planet</comment>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month: 21 mars; %1 the day, %2 the month&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a date: 14 décembre 2026; %1 the day, %2 the month&apos;s name, %3 the year</comment>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Affiche cette aide et s&apos;arrête.</source>
        <translation>Shows this help and stops.</translation>
    </message>
    <message>
        <source>Affiche la version d&apos;Orbelune et s&apos;arrête.</source>
        <translation>Shows Orbelune&apos;s version and stops.</translation>
    </message>
    <message>
        <source>Met la scène sur l&apos;écran N ; les écrans sont numérotés à partir de 1, dans l&apos;ordre où le système les liste. Sans cette option : l&apos;écran principal.</source>
        <translation>Puts the stage on screen N; screens are numbered from 1, in the order the system lists them. Without this option: the primary screen.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ouvre la scène dans une fenêtre ordinaire de 1024 × 768 pixels, que l&apos;on peut déplacer, au lieu de l&apos;écran entier ; plus petite sur un écran qui n&apos;a pas cette place.</source>
        <translation>Opens the stage in an ordinary 1024 × 768 pixel window that can be moved, instead of the whole screen; smaller on a screen without that room.</translation>
    </message>
    <message>
        <source>Démarre un Orbelune indépendant de celui qui tourne peut-être déjà sur cet écran (sans cette option, une leçon ouverte pendant qu&apos;Orbelune tourne lui est confiée).</source>
        <translation>Starts an Orbelune of its own, apart from one that may already be running on this screen (without this option, a lesson opened while Orbelune runs is handed to it).</translation>
    </message>
    <message>
        <source>Choisit la langue de l&apos;interface : fr (français) ou en (anglais). Sans cette option, Orbelune parle français, sauf quand les langues de l&apos;utilisateur (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) placent l&apos;anglais avant le français.</source>
        <translation>Chooses the language of the interface: fr (French) or en (English). Without this option, Orbelune speaks French, unless the user&apos;s languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) put English before French.</translation>
    </message>
    <message>
        <source>Utilisation : %1 [options] [LEÇON.orbelune]
Orbelune, le système solaire vu d&apos;au-dessus des orbites des planètes.
Une leçon enregistrée s&apos;ouvre après le titre ; si Orbelune tourne déjà sur cet
écran, la leçon lui est confiée.

Options :
</source>
        <translation>Usage: %1 [options] [LESSON.orbelune]
Orbelune, the solar system seen from above the planets&apos; orbits.
A saved lesson opens after the title; if Orbelune is already running on this
screen, the lesson is handed to it.

Options:
</translation>
    </message>
    <message>
        <source>%1 : %2

</source>
        <translation>%1: %2

</translation>
    </message>
    <message>
        <source>option inconnue « %1 ».</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>l&apos;option « %1 » ne prend pas de valeur.</source>
        <translation>the option “%1” takes no value.</translation>
    </message>
    <message>
        <source>--langue demande une langue : fr ou en.</source>
        <translation>--language needs a language: fr or en.</translation>
    </message>
    <message>
        <source>--ecran demande un numéro d&apos;écran.</source>
        <translation>--screen needs a screen number.</translation>
    </message>
    <message>
        <source>une seule leçon à la fois : « %1 » en plus de « %2 ».</source>
        <translation>one lesson at a time: “%1” as well as “%2”.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un numéro d&apos;écran : les écrans sont numérotés à partir de 1.</source>
        <translation>“%1” is not a screen number: screens are numbered from 1.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une langue d&apos;Orbelune : --langue demande fr (français) ou en (anglais).</source>
        <translation>“%1” is not one of Orbelune&apos;s languages: --language takes fr (French) or en (English).</translation>
    </message>
    <message>
        <source>la leçon « %1 » n&apos;existe pas.</source>
        <translation>the lesson “%1” does not exist.</translation>
    </message>
    <message>
        <source>%1 : la réponse n&apos;a pas pu être écrite sur la sortie standard.
</source>
        <translation>%1: the answer could not be written to the standard output.
</translation>
    </message>
    <message>
        <source>%1 : il n&apos;y a pas d&apos;écran %2 ; le système n&apos;en connaît qu&apos;un :
</source>
        <translation>%1: there is no screen %2; the system knows only one:
</translation>
    </message>
    <message>
        <source>%1 : il n&apos;y a pas d&apos;écran %2 ; le système connaît ces écrans :
</source>
        <translation>%1: there is no screen %2; the system knows these screens:
</translation>
    </message>
    <message>
        <source>  %1 : %2
</source>
        <translation>  %1: %2
</translation>
    </message>
    <message>
        <source>, écran principal</source>
        <translation>, primary screen</translation>
    </message>
    <message>
        <source>%1 : la leçon « %2 » ne peut pas être confiée à Orbelune déjà ouvert : son nom est trop long ou contient un caractère qu&apos;aucun nom de fichier ne peut porter. Renommez le fichier, ou ouvrez-le avec --independant.
</source>
        <translation>%1: the lesson “%2” cannot be handed to the Orbelune already open: its name is too long or holds a character no file name can hold. Rename the file, or open it with --independant.
</translation>
    </message>
    <message>
        <source>Affiche les textes de la scène en grand, lisibles du fond de la classe (« Grand texte », touche G) ; Orbelune s&apos;en souvient aux démarrages suivants.</source>
        <translation>Shows the stage&apos;s texts in large type, readable from the back of the classroom (&quot;Large text&quot;, key G); Orbelune remembers it at the next starts.</translation>
    </message>
</context>
<context>
    <name>DateLists</name>
    <message>
        <source> Choisir un jour.</source>
        <translation> Choose a day.</translation>
    </message>
    <message>
        <source> Choisir un mois.</source>
        <translation> Choose a month.</translation>
    </message>
</context>
<context>
    <name>Essai</name>
    <message>
        <source>Pleine lune</source>
        <comment>the button that puts the Moon opposite the Sun</comment>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Satellite</source>
        <comment>the Moon&apos;s name beside its picture</comment>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>nouvelle lune</source>
        <translation>new moon</translation>
    </message>
    <message>
        <source>pleine lune</source>
        <translation>full moon</translation>
    </message>
    <message>
        <source>%1°</source>
        <comment>an angle in degrees</comment>
        <translation>%1°</translation>
    </message>
    <message>
        <source>« angle » vaut %1 : le satellite avance de 30° en 30°</source>
        <translation>“angle” is %1: the satellite moves on by 30° at a time</translation>
    </message>
    <message>
        <source>Mode d&apos;essai</source>
        <comment>the mode&apos;s name</comment>
        <translation>Trial mode</translation>
    </message>
</context>
<context>
    <name>FP</name>
    <message>
        <source>Choix des planètes</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Choice of planets</translation>
    </message>
    <message>
        <source>Choisir entre l&apos;une des deux grandes options :</source>
        <translation>Choose one of the two main options:</translation>
    </message>
    <message>
        <source>Les 4 planètes telluriques</source>
        <translation>The 4 terrestrial planets</translation>
    </message>
    <message>
        <source>Les 8 planètes et Pluton</source>
        <translation>The 8 planets and Pluto</translation>
    </message>
    <message>
        <source>ou choix &quot;à la carte&quot;</source>
        <comment>any combination of the planets, box by box</comment>
        <translation>or a choice of your own</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that confirms the choice</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FP2</name>
    <message>
        <source>Choix des planètes</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Choose a planet</translation>
    </message>
    <message>
        <source>Choisir l&apos;une des planètes</source>
        <translation>Choose one of the planets</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that confirms the choice</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FV</name>
    <message>
        <source>Très lente</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>Lente</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Choix de la vitesse</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that confirms the choice</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>F_Date</name>
    <message>
        <source>Auto</source>
        <comment>the button that computes the longitude for the date</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Saisie des positions</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Set the positions</translation>
    </message>
    <message>
        <source>Choisir la date pour placer la Terre</source>
        <translation>Choose the date to place the Earth</translation>
    </message>
    <message>
        <source>Jour</source>
        <comment>the day of the month, over its list</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mois</source>
        <comment>over the list of months</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>Année</source>
        <comment>over the list of years</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Choix éventuel d&apos;autres planètes :</source>
        <translation>Other planets, if you wish:</translation>
    </message>
    <message>
        <source>1) d&apos;abord, sélectionner une planète</source>
        <translation>1) first, select a planet</translation>
    </message>
    <message>
        <source>2) ensuite, choisir sa longitude :</source>
        <translation>2) then choose its longitude:</translation>
    </message>
    <message>
        <source>- soit avec la barre de défilement,</source>
        <translation>- either with the scroll bar,</translation>
    </message>
    <message>
        <source>- soit avec le bouton &quot;auto&quot; pour tenir compte de la date choisie</source>
        <comment>the sentence goes on in the next line: &quot; au-dessus.&quot;</comment>
        <translation>- or with the &quot;auto&quot; button, to follow the date chosen</translation>
    </message>
    <message>
        <source> au-dessus.</source>
        <comment>the end of the line above: the date chosen above</comment>
        <translation> above.</translation>
    </message>
    <message>
        <source>Positions exactes (orbites elliptiques)</source>
        <translation>Exact positions (elliptical orbits)</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that closes the dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui %1</source>
        <comment>%1 today&apos;s date, as 14/12/2026</comment>
        <translation>Today %1</translation>
    </message>
</context>
<context>
    <name>F_Date2</name>
    <message>
        <source>Choix de la date</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Choose the date</translation>
    </message>
    <message>
        <source>Choisir le jour et le mois pour placer la Terre</source>
        <translation>Choose the day and month to place the Earth</translation>
    </message>
    <message>
        <source>Jour</source>
        <comment>the day of the month, over its list</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mois</source>
        <comment>over the list of months</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that closes the dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui %1</source>
        <comment>%1 today&apos;s date, as 14/12/2026</comment>
        <translation>Today %1</translation>
    </message>
</context>
<context>
    <name>F_Lune</name>
    <message>
        <source>Choix de la date</source>
        <comment>the dialog&apos;s title in &quot;La Lune&quot;</comment>
        <translation>Choose the date</translation>
    </message>
    <message>
        <source>Choisir la date et l&apos;heure (temps universel, TU)</source>
        <translation>Choose the date and the hour (Universal Time, UT)</translation>
    </message>
    <message>
        <source>Jour</source>
        <comment>the day of the month, over its list</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mois</source>
        <comment>over the list of months</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>Année</source>
        <comment>over the list of years</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>Heure</source>
        <comment>over the list of hours</comment>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>over the list of minutes</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Maintenant</source>
        <comment>the button that sets the present instant</comment>
        <translation>Now</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that closes the dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source> Le %1 %2 %3 n&apos;existe pas.</source>
        <extracomment>%1 a day, %2 a month&apos;s name, %3 a year: &quot;31 février 2027&quot;</extracomment>
        <translation> There is no %1 %2 %3.</translation>
    </message>
</context>
<context>
    <name>F_Saisons</name>
    <message>
        <source>La date et le lieu</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Date and place</translation>
    </message>
    <message>
        <source>Choisir la date, puis le lieu ou sa latitude</source>
        <translation>Choose the date, then the place or its latitude</translation>
    </message>
    <message>
        <source>Jour</source>
        <comment>the day of the month, over its list</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mois</source>
        <comment>over the list of months</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>Année</source>
        <comment>over the list of years</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>ou latitude en degrés (négative au sud)</source>
        <translation>or latitude in degrees (negative in the south)</translation>
    </message>
    <message>
        <source>Comparer avec la durée du jour à</source>
        <translation>Compare with the day length at</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>the button that closes the dialog</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>(aucun lieu)</source>
        <comment>no second curve</comment>
        <translation>(no place)</translation>
    </message>
    <message>
        <source>(autre latitude)</source>
        <comment>the latitude typed beside</comment>
        <translation>(other latitude)</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui %1</source>
        <comment>%1 today&apos;s date, as 14/12/2026</comment>
        <translation>Today %1</translation>
    </message>
    <message>
        <source>Le %1 n&apos;existe pas : choisir un autre jour.</source>
        <comment>%1 a date, as 31 février 2027</comment>
        <translation>%1 does not exist: choose another day.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une latitude : écrire un nombre de degrés de −90 à 90, négatif au sud, avec une virgule, par exemple 48,86 pour Paris ou −20,88 pour La Réunion.</source>
        <translation>“%1” is not a latitude: type a number of degrees from −90 to 90, negative in the south, for example 48.86 for Paris or −20.88 for Réunion.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Donnez un nom au fichier.</source>
        <translation>Give the file a name.</translation>
    </message>
    <message>
        <source>Le nom %1 n&apos;a que des points et des espaces : donnez au fichier un nom avec des lettres ou des chiffres.</source>
        <translation>The name %1 has only dots and spaces: give the file a name with letters or digits.</translation>
    </message>
    <message>
        <source>Le nom du fichier contient un caractère de commande (un retour à la ligne, une tabulation...) : retirez-le.</source>
        <translation>The file name holds a control character (a line break, a tab...): remove it.</translation>
    </message>
    <message>
        <source>Le nom %1 contient le caractère « %2 », que les clés USB et les cartes mémoire refusent. Ces caractères ne peuvent pas servir : \ : * ? &quot; &lt; &gt; |</source>
        <translation>The name %1 holds the character “%2”, which USB sticks and memory cards refuse. These characters cannot be used: \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Le nom %1 commence par un point : le fichier serait caché et vous ne le verriez plus dans les dossiers. Retirez le point du début.</source>
        <translation>The name %1 starts with a dot: the file would be hidden and you would no longer see it in the folders. Remove the dot at the start.</translation>
    </message>
    <message>
        <source>Le nom %1 n&apos;a rien avant « %2 » : écrivez un nom devant.</source>
        <translation>The name %1 has nothing before “%2”: write a name in front of it.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long : %1 octets, quand un disque en accepte 255 au plus (une lettre accentuée en compte deux). Raccourcissez-le.</source>
        <translation>The file name is too long: %1 bytes, when a disk takes 255 at most (an accented letter counts as two). Shorten it.</translation>
    </message>
</context>
<context>
    <name>Fond</name>
    <message>
        <source>Sommaire</source>
        <comment>opens the menu of the modes</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Choix des planètes</source>
        <translation>Choose planets</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Fin</source>
        <comment>quits the program</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Réinitialiser</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Changer la date</source>
        <translation>Change date</translation>
    </message>
    <message>
        <source>Pas à pas</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Tourner</source>
        <comment>turns the Earth on itself</comment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>%1 (planète naine)</source>
        <comment>%1 Pluton&apos;s name</comment>
        <translation>%1 (dwarf planet)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>Orbelune : la police « %1 » est introuvable, les textes s&apos;afficheront mal ; elle vient avec le programme, dans son dossier fonts : réinstallez-le.</source>
        <extracomment>%1 is a font&apos;s family</extracomment>
        <translation>Orbelune: the font “%1” cannot be found, texts will look wrong; it comes with the program, in its fonts folder: install it again.</translation>
    </message>
    <message>
        <source>Orbelune : la police « %1 » est introuvable, les textes s&apos;afficheront mal ; elle vient du paquet Debian %2 (apt install %2).</source>
        <extracomment>%1 is a font&apos;s family, %2 the Debian package that brings it</extracomment>
        <translation>Orbelune: the font “%1” cannot be found, texts will look wrong; it comes with the Debian package %2 (apt install %2).</translation>
    </message>
</context>
<context>
    <name>LargeText</name>
    <message>
        <source>Grand texte</source>
        <translation>Large text</translation>
    </message>
</context>
<context>
    <name>LessonExamples</name>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>a date: %1 the day, %2 the month&apos;s name, %3 the year</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Le ciel du soir du %1</source>
        <extracomment>the title and file name of a lesson; %1 a date (14 December 2026)</extracomment>
        <translation>The evening sky of %1</translation>
    </message>
    <message>
        <source>Le ciel du %1 au soir, et de ce soir-là seulement : les cinq planètes que l&apos;on voit à l&apos;œil nu, à leur vraie place ce jour-là, et un observateur à 21 h : lesquelles sont au-dessus de son horizon ? « Tourner » avance d&apos;une demi-heure ; « Choix des planètes », puis « Aujourd&apos;hui » et « Auto », donne le ciel d&apos;un autre soir.</source>
        <extracomment>the comment of the evening sky; %1 a date (14 December 2026)</extracomment>
        <translation>The sky of the evening of %1, and of that evening only: the five planets seen with the naked eye, where they truly were that day, and an observer at 21:00: which of them are above the horizon? “Turn” moves on half an hour; “Choose planets”, then “Today” and “Auto”, gives the sky of another evening.</translation>
    </message>
    <message>
        <source>Vénus à sa plus grande élongation</source>
        <extracomment>the title and file name of a lesson</extracomment>
        <translation>Venus at its greatest elongation</translation>
    </message>
    <message>
        <source>Vu de la Terre, l&apos;angle entre le Soleil et Vénus est à son plus grand : jamais Vénus ne s&apos;écarte davantage du Soleil dans le ciel. « Pas à pas » montre l&apos;angle diminuer ensuite.</source>
        <translation>Seen from the Earth, the angle between the Sun and Venus is at its greatest: Venus never strays further from the Sun in the sky. “Step by step” then shows the angle shrinking.</translation>
    </message>
    <message>
        <source>Le zodiaque il y a 2000 ans</source>
        <extracomment>the title and file name of a lesson</extracomment>
        <translation>The zodiac 2000 years ago</translation>
    </message>
    <message>
        <source>Le 21 mars de l&apos;an 0 : les signes et les constellations coïncidaient presque. « Avancer » fait venir le zodiaque d&apos;aujourd&apos;hui, siècle après siècle.</source>
        <translation>21 March of the year 0: the signs and the constellations almost matched. “Forward” brings today&apos;s zodiac, century after century.</translation>
    </message>
    <message>
        <source>Les solstices à Paris et à La Réunion</source>
        <extracomment>the title and file name of a lesson</extracomment>
        <translation>The solstices in Paris and on Réunion</translation>
    </message>
    <message>
        <source>Le 21 décembre, la journée la plus courte à Paris et la plus longue à Saint-Denis de La Réunion : les deux courbes se croisent aux équinoxes. « Go ! » fait passer l&apos;année jour après jour jusqu&apos;au solstice de juin.</source>
        <translation>On 21 December, the shortest day in Paris and the longest in Saint-Denis on Réunion: the two curves cross at the equinoxes. “Go!” moves through the year day by day to the June solstice.</translation>
    </message>
    <message>
        <source>L&apos;éclipse de Lune du %1</source>
        <extracomment>the title and file name of a lesson; %1 a date (12 January 2028)</extracomment>
        <translation>The lunar eclipse of %1</translation>
    </message>
    <message>
        <source>La prochaine éclipse de Lune que l&apos;on verra de France : la pleine lune passe dans l&apos;ombre de la Terre, tout près d&apos;un nœud de son orbite (vue de côté). « Pas à pas » montre la Lune en sortir.</source>
        <translation>The next lunar eclipse seen from France: the full moon passes into the Earth&apos;s shadow, very near a node of its orbit (seen from the side). &quot;Step by step&quot; shows the Moon leaving it.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>un nombre infini</source>
        <translation>an infinite number</translation>
    </message>
    <message>
        <source>vide (null)</source>
        <translation>empty (null)</translation>
    </message>
    <message>
        <source>un booléen</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>un nombre</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un texte</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>une liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>un objet</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>indéfini</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>le fichier est bien trop gros pour être une leçon</source>
        <translation>the file is far too big to be a lesson</translation>
    </message>
    <message>
        <source>le fichier est vide</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>le fichier est abîmé ou incomplet (il n&apos;est plus lisible à partir de l&apos;octet %1)</source>
        <translation>the file is damaged or incomplete (it can no longer be read from byte %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de leçon d&apos;Orbelune</source>
        <translation>it is not an Orbelune lesson file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de leçon d&apos;Orbelune (il n&apos;annonce pas le format « %1 »)</source>
        <translation>it is not an Orbelune lesson file (it does not announce the format “%1”)</translation>
    </message>
    <message>
        <source>sa version (« version ») n&apos;est pas un nombre entier positif</source>
        <translation>its version (“version”) is not a positive whole number</translation>
    </message>
    <message>
        <source>c&apos;est une leçon de version %1, et ce programme lit celles de version %2 ; installez une version plus récente d&apos;Orbelune pour l&apos;ouvrir</source>
        <translation>it is a lesson of version %1, and this program reads those of version %2; install a newer version of Orbelune to open it</translation>
    </message>
    <message>
        <source>le mode (« mode ») manque</source>
        <translation>the mode (“mode”) is missing</translation>
    </message>
    <message>
        <source>« %1 » devrait être un texte, c&apos;est %2</source>
        <translation>“%1” should be a text, it is %2</translation>
    </message>
    <message>
        <source>« %1 » est trop long (plus de %2 caractères)</source>
        <translation>“%1” is too long (more than %2 characters)</translation>
    </message>
    <message>
        <source>ce fichier n&apos;existe pas (ou plus)</source>
        <translation>this file does not exist (or no longer does)</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>vous n&apos;avez pas le droit de lire ce fichier</source>
        <translation>you are not allowed to read this file</translation>
    </message>
    <message>
        <source>le fichier est bien trop gros pour être une leçon (%1 octets)</source>
        <translation>the file is far too big to be a lesson (%1 bytes)</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu (%1)</source>
        <translation>the file could not be read (%1)</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu jusqu&apos;au bout (erreur de lecture du disque)</source>
        <translation>the file could not be read to the end (the disk failed to read)</translation>
    </message>
    <message>
        <source>La leçon « %1 » vient d&apos;une version plus récente d&apos;Orbelune : %2.</source>
        <translation>The lesson “%1” comes from a newer version of Orbelune: %2.</translation>
    </message>
    <message>
        <source>La leçon « %1 » n&apos;a pas pu être ouverte : %2.</source>
        <translation>The lesson “%1” could not be opened: %2.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <extracomment>a field of a lesson file: %1 its key, %2 where it lies in the file</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>« %1 » (%2)</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>le champ %1 manque</source>
        <translation>the field %1 is missing</translation>
    </message>
    <message>
        <source>%1 devrait valoir true ou false, c&apos;est %2</source>
        <translation>%1 should be true or false, it is %2</translation>
    </message>
    <message>
        <source>%1 devrait être un nombre entier, c&apos;est %2</source>
        <translation>%1 should be a whole number, it is %2</translation>
    </message>
    <message>
        <source>%1 vaut %2 : il faut un nombre entier de %3 à %4</source>
        <translation>%1 is %2: it must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1 devrait être un texte, c&apos;est %2</source>
        <translation>%1 should be a text, it is %2</translation>
    </message>
    <message>
        <source>%1 « %2 » (%3) est inconnue ; Orbelune connaît %4</source>
        <comment>%1 a feminine noun with its article (la planète), %2 the word read, %3 the field, %4 the words allowed</comment>
        <translation>%1 “%2” (%3) is unknown; Orbelune knows %4</translation>
    </message>
    <message>
        <source>%1 « %2 » (%3) est inconnu ; Orbelune connaît %4</source>
        <comment>%1 a masculine noun with its article (le mode), %2 the word read, %3 the field, %4 the words allowed</comment>
        <translation>%1 “%2” (%3) is unknown; Orbelune knows %4</translation>
    </message>
    <message>
        <source>%1 devrait être un objet { … }, c&apos;est %2</source>
        <translation>%1 should be an object { … }, it is %2</translation>
    </message>
    <message>
        <source>%1 devrait être une liste [ … ], c&apos;est %2</source>
        <translation>%1 should be a list [ … ], it is %2</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <extracomment>the last of a list of choices: %1 the others, joined by commas, %2 the last</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 devrait être un nombre, c&apos;est %2</source>
        <translation>%1 should be a number, it is %2</translation>
    </message>
    <message>
        <source>%1 vaut %2 : il faut un nombre de %3 à %4</source>
        <translation>%1 is %2: it must be a number from %3 to %4</translation>
    </message>
    <message>
        <source>« %1 » (dans « %2 »)</source>
        <translation>“%1” (in “%2”)</translation>
    </message>
    <message>
        <source>le caractère nul (\u0000)</source>
        <translation>the null character (\u0000)</translation>
    </message>
    <message>
        <source>une moitié de caractère seule (\u%1)</source>
        <translation>half of a character alone (\u%1)</translation>
    </message>
    <message>
        <source>« %1 » contient %2, qui n&apos;est pas du texte</source>
        <translation>“%1” holds %2, which is not text</translation>
    </message>
    <message>
        <source>un nom de champ (dans « %1 ») contient %2</source>
        <translation>a field’s name (in “%1”) holds %2</translation>
    </message>
    <message>
        <source>le fichier est écrit en UTF-16, et une leçon s&apos;écrit en UTF-8 ; enregistrez-le en UTF-8 avec votre éditeur de texte</source>
        <translation>the file is written in UTF-16, and a lesson is written in UTF-8; save it as UTF-8 with your text editor</translation>
    </message>
    <message>
        <source>le fichier contient un octet nul (l&apos;octet %1) : ce n&apos;est pas du texte, il est sans doute abîmé</source>
        <translation>the file holds a null byte (byte %1): it is not text, and is probably damaged</translation>
    </message>
    <message>
        <source>le champ %1 est écrit deux fois ; une leçon ne donne chaque champ qu&apos;une fois</source>
        <translation>the field %1 is written twice; a lesson gives each field once</translation>
    </message>
    <message>
        <source>ce nom est un lien qui mène à lui-même (une boucle de liens)</source>
        <translation>this name is a link that leads back to itself (a loop of links)</translation>
    </message>
    <message>
        <source>son nom est trop long pour le système</source>
        <translation>its name is too long for the system</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu (erreur n° %1)</source>
        <translation>the file could not be read (error %1)</translation>
    </message>
    <message>
        <source> ; </source>
        <extracomment>between the zoom&apos;s steps, some of which have a decimal comma in French</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>le zoom (« zoom ») vaut %1 : il va par pas de %2 ou %3</source>
        <extracomment>%1 the zoom read, %2 the zoom&apos;s steps but the last, %3 the last</extracomment>
        <translation>the zoom (“zoom”) is %1: it goes by steps of %2 or %3</translation>
    </message>
</context>
<context>
    <name>LessonPanel</name>
    <message>
        <source>Panneau de la leçon</source>
        <translation>Lesson panel</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Enregistrer la leçon</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <source>Ouvrir une leçon</source>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <source>Leçons d&apos;Orbelune (*.orbelune)</source>
        <translation>Orbelune lessons (*.orbelune)</translation>
    </message>
    <message>
        <source>Enregistrer la leçon…</source>
        <translation>Save the lesson…</translation>
    </message>
    <message>
        <source>Ouvrir une leçon…</source>
        <translation>Open a lesson…</translation>
    </message>
    <message>
        <source>Titre de la leçon :</source>
        <translation>Lesson title:</translation>
    </message>
    <message>
        <source>Commentaire :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>le mode « %1 » est inconnu ; Orbelune connaît %2</source>
        <comment>%1 the mode a lesson file names, %2 the modes&apos; names in lesson files</comment>
        <translation>the mode “%1” is unknown; Orbelune knows %2</translation>
    </message>
</context>
<context>
    <name>Lune</name>
    <message>
        <source>La Lune vue de la Terre</source>
        <translation>The Moon seen from the Earth</translation>
    </message>
    <message>
        <source>Vue de côté : l&apos;orbite de la Lune est inclinée de 5,1° sur celle de la Terre (hauteurs × 3)</source>
        <translation>Seen from the side: the Moon&apos;s orbit is tilted by 5.1° to the Earth&apos;s (heights × 3)</translation>
    </message>
    <message>
        <source>nœud</source>
        <comment>where the Moon&apos;s orbit crosses the Earth&apos;s</comment>
        <translation>node</translation>
    </message>
    <message>
        <source>Mois sidéral : 27,32 jours</source>
        <translation>Sidereal month: 27.32 days</translation>
    </message>
    <message>
        <source>Mois synodique : 29,53 jours</source>
        <translation>Synodic month: 29.53 days</translation>
    </message>
    <message>
        <source>Lune</source>
        <comment>the Moon&apos;s name beside its picture</comment>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Nouvelle lune</source>
        <translation>New Moon</translation>
    </message>
    <message>
        <source>Premier croissant</source>
        <translation>Waxing Crescent</translation>
    </message>
    <message>
        <source>Premier quartier</source>
        <translation>First Quarter</translation>
    </message>
    <message>
        <source>Gibbeuse croissante</source>
        <translation>Waxing Gibbous</translation>
    </message>
    <message>
        <source>Pleine lune</source>
        <translation>Full Moon</translation>
    </message>
    <message>
        <source>Gibbeuse décroissante</source>
        <translation>Waning Gibbous</translation>
    </message>
    <message>
        <source>Dernier quartier</source>
        <translation>Last Quarter</translation>
    </message>
    <message>
        <source>Dernier croissant</source>
        <translation>Waning Crescent</translation>
    </message>
    <message>
        <source>éclipse totale de Soleil</source>
        <translation>total solar eclipse</translation>
    </message>
    <message>
        <source>éclipse annulaire de Soleil</source>
        <translation>annular solar eclipse</translation>
    </message>
    <message>
        <source>éclipse partielle de Soleil</source>
        <translation>partial solar eclipse</translation>
    </message>
    <message>
        <source>éclipse totale de Lune</source>
        <translation>total lunar eclipse</translation>
    </message>
    <message>
        <source>éclipse partielle de Lune</source>
        <translation>partial lunar eclipse</translation>
    </message>
    <message>
        <source>éclipse de Lune par la pénombre</source>
        <translation>penumbral lunar eclipse</translation>
    </message>
    <message>
        <source>%1, %2 h %3 TU</source>
        <extracomment>the instant shown: %1 a date, %2 the hour, %3 the minutes</extracomment>
        <translation>%1, %2:%3 UT</translation>
    </message>
    <message>
        <source>éclairée à %1 %</source>
        <extracomment>%1 the lit part of the Moon&apos;s disc, in whole percent</extracomment>
        <translation>%1 % lit</translation>
    </message>
    <message>
        <source>Jour %1 de la lunaison</source>
        <extracomment>%1 the Moon&apos;s age in whole days since the new moon</extracomment>
        <translation>Day %1 of the lunation</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a next phase — its eclipse</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Prochaine pleine lune : %1</source>
        <extracomment>%1 a date</extracomment>
        <translation>Next full moon: %1</translation>
    </message>
    <message>
        <source>Prochaine nouvelle lune : %1</source>
        <extracomment>%1 a date</extracomment>
        <translation>Next new moon: %1</translation>
    </message>
    <message>
        <source>Prochaine éclipse : Soleil, %1</source>
        <translation>Next eclipse: Sun, %1</translation>
    </message>
    <message>
        <source>Prochaine éclipse : Lune, %1</source>
        <translation>Next eclipse: Moon, %1</translation>
    </message>
    <message>
        <source>%1 — %2, %3 h %4 TU, %5</source>
        <extracomment>the situation&apos;s title: %1 the mode, %2 a date, %3 the hour, %4 the minutes, %5 the phase&apos;s name</extracomment>
        <translation>%1 — %2, %3:%4 UT, %5</translation>
    </message>
    <message>
        <source>, éclipse de Soleil</source>
        <translation>, solar eclipse</translation>
    </message>
    <message>
        <source>, éclipse de Lune</source>
        <translation>, lunar eclipse</translation>
    </message>
    <message>
        <source>La Lune</source>
        <comment>the mode&apos;s name</comment>
        <translation>The Moon</translation>
    </message>
    <message>
        <source>le %1 n&apos;existe pas (« jour », « mois », « annee »)</source>
        <extracomment>%1 a date that does not exist: &quot;31 février 2027&quot;</extracomment>
        <translation>there is no %1 (“jour”, “mois”, “annee”)</translation>
    </message>
</context>
<context>
    <name>PictureRules</name>
    <message>
        <source>Orbelune — imprimé le %1 à %2 h %3</source>
        <comment>the foot of a printed page: %1 the date (14 December 2026), %2 the hour (0 to 23), %3 the minutes (two digits)</comment>
        <translation>Orbelune — printed on %1 at %2:%3</translation>
    </message>
</context>
<context>
    <name>Planets</name>
    <message>
        <source>Mercure</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Vénus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Mars</source>
        <extracomment>the planet, not the month</extracomment>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturne</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluton</source>
        <translation>Pluto</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>Angle Soleil – Terre – %1 :</source>
        <extracomment>%1: the planet&apos;s name; the angle&apos;s vertex is the Earth</extracomment>
        <translation>Angle Sun – Earth – %1:</translation>
    </message>
    <message>
        <source>Positions particulières</source>
        <comment>the mode&apos;s name</comment>
        <translation>Special positions</translation>
    </message>
    <message>
        <source>la planète</source>
        <comment>names the field in a lesson file&apos;s fault</comment>
        <translation>the planet</translation>
    </message>
</context>
<context>
    <name>Revolutions</name>
    <message>
        <source>la Terre</source>
        <comment>the Earth in the list of the planets chosen</comment>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Révolutions</source>
        <comment>the mode&apos;s name</comment>
        <translation>Revolutions</translation>
    </message>
    <message>
        <source>la planète</source>
        <comment>names the field in a lesson file&apos;s fault</comment>
        <translation>the planet</translation>
    </message>
    <message>
        <source>dans « planetes », %1</source>
        <extracomment>%1: what is wrong with one planet of the lesson file&apos;s list &quot;planetes&quot;</extracomment>
        <translation>in “planetes”, %1</translation>
    </message>
    <message>
        <source>« planetes » nomme %1 deux fois</source>
        <extracomment>%1: a planet&apos;s name as the lesson file writes it, in French</extracomment>
        <translation>“planetes” names %1 twice</translation>
    </message>
    <message>
        <source>les angles sont montrés (« angles ») sans le rapporteur (« rapporteur »)</source>
        <translation>the angles are shown (“angles”) without the protractor (“rapporteur”)</translation>
    </message>
    <message>
        <source>Orbites pas à l&apos;échelle</source>
        <comment>the orbits evenly spaced, not at the planets&apos; distances</comment>
        <translation>Orbits not to scale</translation>
    </message>
</context>
<context>
    <name>Rotation</name>
    <message>
        <source>Tourner</source>
        <comment>turns the Earth half an hour</comment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>la Terre ne tourne et l&apos;horloge ne se montre qu&apos;avec l&apos;observateur (« observateur » vaut false)</source>
        <translation>the Earth turns and the clock shows only with the observer (&quot;observateur&quot; is false)</translation>
    </message>
</context>
<context>
    <name>Saisons</name>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Lille</source>
        <translation>Lille</translation>
    </message>
    <message>
        <source>Strasbourg</source>
        <translation>Strasbourg</translation>
    </message>
    <message>
        <source>Brest</source>
        <translation>Brest</translation>
    </message>
    <message>
        <source>Lyon</source>
        <translation>Lyon</translation>
    </message>
    <message>
        <source>Marseille</source>
        <translation>Marseille</translation>
    </message>
    <message>
        <source>Ajaccio</source>
        <translation>Ajaccio</translation>
    </message>
    <message>
        <source>Pointe-à-Pitre</source>
        <translation>Pointe-à-Pitre</translation>
    </message>
    <message>
        <source>Cayenne</source>
        <translation>Cayenne</translation>
    </message>
    <message>
        <source>Saint-Denis de La Réunion</source>
        <translation>Saint-Denis, Réunion</translation>
    </message>
    <message>
        <source>Nouméa</source>
        <translation>Nouméa</translation>
    </message>
    <message>
        <source>l&apos;équateur</source>
        <translation>the equator</translation>
    </message>
    <message>
        <source>le pôle Nord</source>
        <translation>the North Pole</translation>
    </message>
    <message>
        <source>%1 N</source>
        <comment>a latitude north: 48,86° N</comment>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>%1 S</source>
        <comment>a latitude south: 20,88° S</comment>
        <translation>%1 S</translation>
    </message>
    <message>
        <source>Équinoxe de mars</source>
        <translation>March equinox</translation>
    </message>
    <message>
        <source>Solstice de juin</source>
        <translation>June solstice</translation>
    </message>
    <message>
        <source>Équinoxe de septembre</source>
        <translation>September equinox</translation>
    </message>
    <message>
        <source>Solstice de décembre</source>
        <translation>December solstice</translation>
    </message>
    <message>
        <source>La Terre vue de côté</source>
        <translation>The Earth seen from the side</translation>
    </message>
    <message>
        <source>Lumière du Soleil</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>day</translation>
    </message>
    <message>
        <source>nuit</source>
        <translation>night</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the North Pole&apos;s end of the axis</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Durée du jour au fil de l&apos;année</source>
        <translation>Day length through the year</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the curve&apos;s scale</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>janv.</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>févr.</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mars</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>avr.</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>juin</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>juil.</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>août</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sept.</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>oct.</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov.</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>déc.</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>a length of day: 8 h 05 min</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>latitude %1</source>
        <comment>a place given by its latitude: latitude 45,5° N</comment>
        <translation>latitude %1</translation>
    </message>
    <message>
        <source>jour polaire</source>
        <translation>polar day</translation>
    </message>
    <message>
        <source>nuit polaire</source>
        <translation>polar night</translation>
    </message>
    <message>
        <source>jour de %1</source>
        <translation>day of %1</translation>
    </message>
    <message>
        <source>%1 — %2, %3 : %4</source>
        <extracomment>the situation&apos;s title: %1 the mode&apos;s name, %2 the place, %3 the date, %4 the day&apos;s length</extracomment>
        <translation>%1 — %2, %3: %4</translation>
    </message>
    <message>
        <source>Distance Terre – Soleil : %1 millions de km</source>
        <translation>Earth – Sun distance: %1 million km</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a place and its latitude: Paris (48,86° N)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Durée du jour : %1</source>
        <translation>Day length: %1</translation>
    </message>
    <message>
        <source>Hauteur du Soleil à midi : %1</source>
        <translation>Sun&apos;s height at noon: %1</translation>
    </message>
    <message>
        <source>Jour polaire</source>
        <translation>Polar day</translation>
    </message>
    <message>
        <source>Nuit polaire</source>
        <translation>Polar night</translation>
    </message>
    <message>
        <source>Les saisons</source>
        <comment>the mode&apos;s name</comment>
        <translation>The seasons</translation>
    </message>
    <message>
        <source>le lieu</source>
        <comment>names the field in a lesson file&apos;s fault</comment>
        <translation>the place</translation>
    </message>
    <message>
        <source>le lieu comparé</source>
        <comment>names the field in a lesson file&apos;s fault</comment>
        <translation>the place compared</translation>
    </message>
    <message>
        <source>le %1 n&apos;existe pas</source>
        <comment>%1 a date, as 31 février 2027</comment>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>« latitude » vaut %1 : la latitude se donne au centième de degré</source>
        <translation>“latitude” is %1: a latitude is given to the hundredth of a degree</translation>
    </message>
    <message>
        <source>« latitude » vaut %1, mais %2 est à %3</source>
        <translation>“latitude” is %1, but %2 lies at %3</translation>
    </message>
    <message>
        <source>« jours_depuis_le_depart » vaut %1 : le départ serait avant %2</source>
        <translation>“jours_depuis_le_depart” is %1: the start would be before %2</translation>
    </message>
    <message>
        <source>J</source>
        <comment>janvier</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <comment>février</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <comment>mars</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>A</source>
        <comment>avril</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <comment>mai</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>J</source>
        <comment>juin</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>J</source>
        <comment>juillet</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>A</source>
        <comment>août</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <comment>septembre</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <comment>octobre</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <comment>novembre</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>D</source>
        <comment>décembre</comment>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>le compositeur Wayland « %1 » ne répond pas, ou le module Wayland de la bibliothèque Qt manque (paquet qt6-wayland).</source>
        <translation>the Wayland compositor “%1” does not answer, or the Qt library&apos;s Wayland module is missing (package qt6-wayland).</translation>
    </message>
    <message>
        <source>la plateforme graphique « %1 » ne démarre pas.</source>
        <translation>the graphics platform “%1” does not start.</translation>
    </message>
    <message>
        <source>aucun écran X n&apos;est indiqué (la variable DISPLAY est vide).</source>
        <translation>no X display is given (the variable DISPLAY is empty).</translation>
    </message>
    <message>
        <source>l&apos;écran X « %1 » refuse la connexion : ce programme n&apos;y est pas autorisé (voir la variable XAUTHORITY ou la commande xhost).</source>
        <translation>the X display “%1” refuses the connection: this program is not allowed on it (see the variable XAUTHORITY or the command xhost).</translation>
    </message>
    <message>
        <source>l&apos;écran X « %1 » refuse la connexion.</source>
        <translation>the X display “%1” refuses the connection.</translation>
    </message>
    <message>
        <source>l&apos;écran X « %1 » ne répond pas.</source>
        <translation>the X display “%1” does not answer.</translation>
    </message>
    <message>
        <source>Orbelune : la connexion à l&apos;écran X « %1 » est perdue ; le programme s&apos;arrête.
</source>
        <translation>Orbelune: the connection to the X display “%1” is lost; the program stops.
</translation>
    </message>
    <message>
        <source>Orbelune ne peut pas ouvrir d&apos;écran : </source>
        <translation>Orbelune cannot open a screen: </translation>
    </message>
</context>
<context>
    <name>Sommaire</name>
    <message>
        <source>Sommaire</source>
        <comment>the menu of the modes</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Fin</source>
        <comment>quits the program</comment>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Toggles</name>
    <message>
        <source>Voir les angles</source>
        <translation>Show angles</translation>
    </message>
    <message>
        <source>Cacher les angles</source>
        <translation>Hide angles</translation>
    </message>
    <message>
        <source>Go !</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Visibilité</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Voir l&apos;horloge</source>
        <translation>Show clock</translation>
    </message>
    <message>
        <source>Cacher l&apos;horloge</source>
        <translation>Hide clock</translation>
    </message>
    <message>
        <source>Zodiaque antique</source>
        <translation>Ancient zodiac</translation>
    </message>
    <message>
        <source>Cacher</source>
        <extracomment>hides what &quot;Visibilité&quot; showed
----------
hides the ancient signs that &quot;Zodiaque antique&quot; showed</extracomment>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>Visibilite</name>
    <message>
        <source>%1 — %2, %3 h %4</source>
        <comment>%1 the mode&apos;s name, %2 the date, %3 h %4 the observer&apos;s hour and minutes</comment>
        <translation>%1 — %2, %3:%4</translation>
    </message>
    <message>
        <source>%1 (positions exactes)</source>
        <comment>%1 the title so far; the planets placed at their true longitudes</comment>
        <translation>%1 (exact positions)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>%1 the title so far, %2 the planets visible</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Visibilité</source>
        <comment>the mode&apos;s name</comment>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>la planète « %1 » (dans « planetes ») est inconnue ; Orbelune connaît %2</source>
        <comment>%1 the name found in the file, %2 the names the file may give, as they are written</comment>
        <translation>the planet &quot;%1&quot; (in &quot;planetes&quot;) is unknown; Orbelune knows %2</translation>
    </message>
    <message>
        <source>la planète %1 manque dans « planetes »</source>
        <comment>%1 the planet&apos;s name as the file writes it</comment>
        <translation>the planet %1 is missing from &quot;planetes&quot;</translation>
    </message>
    <message>
        <source>« %1 » (dans « planetes ») devrait être un objet { … }</source>
        <comment>%1 the planet&apos;s name as the file writes it</comment>
        <translation>&quot;%1&quot; (in &quot;planetes&quot;) should be an object { … }</translation>
    </message>
</context>
<context>
    <name>Visibility</name>
    <message>
        <source>Aucune planète visible</source>
        <translation>No planet visible</translation>
    </message>
    <message>
        <source>Visible : %1</source>
        <comment>%1 the one planet visible</comment>
        <translation>Visible: %1</translation>
    </message>
    <message>
        <source>Visibles : %1</source>
        <comment>%1 the planets visible, between commas</comment>
        <translation>Visible: %1</translation>
    </message>
    <message>
        <source>%1 — à l&apos;horizon : %2</source>
        <comment>%1 the planets visible as above, %2 those on the horizon, between commas</comment>
        <translation>%1 — on the horizon: %2</translation>
    </message>
    <message>
        <source>Il fait jour : le Soleil est levé</source>
        <translation>It is daytime: the Sun is up</translation>
    </message>
    <message>
        <source>Le Soleil se lève : le jour efface les planètes</source>
        <translation>The Sun is rising: daylight hides the planets</translation>
    </message>
    <message>
        <source>Le Soleil se couche : les planètes paraîtront à la nuit</source>
        <translation>The Sun is setting: the planets will show at nightfall</translation>
    </message>
    <message>
        <source>%1 — au-dessus de l&apos;horizon : %2</source>
        <comment>%1 the Sun rising or setting, %2 the planets above the horizon, between commas</comment>
        <translation>%1 — above the horizon: %2</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Attention !</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Le fichier « %1 » n&apos;a pas été enregistré dans le dossier « %2 »</source>
        <translation>The file “%1” was not saved in the folder “%2”</translation>
    </message>
    <message>
        <source>le disque est plein. Libérez de la place ou choisissez un autre disque.</source>
        <translation>the disk is full. Free some space or choose another disk.</translation>
    </message>
    <message>
        <source>ce fichier existe déjà et il est protégé contre l&apos;écriture (lecture seule). Choisissez un autre nom.</source>
        <translation>this file already exists and is protected against writing (read-only). Choose another name.</translation>
    </message>
    <message>
        <source>vous n&apos;avez pas le droit d&apos;écrire dans ce dossier. Choisissez-en un autre.</source>
        <translation>you are not allowed to write in this folder. Choose another one.</translation>
    </message>
    <message>
        <source>ce disque est protégé contre l&apos;écriture (lecture seule). Choisissez un autre dossier.</source>
        <translation>this disk is protected against writing (read-only). Choose another folder.</translation>
    </message>
    <message>
        <source>le nom est trop long. Raccourcissez-le.</source>
        <translation>the name is too long. Shorten it.</translation>
    </message>
    <message>
        <source>ce nom est un lien vers un fichier qui n&apos;existe pas ; l&apos;enregistrer créerait un fichier ailleurs. Choisissez un autre nom.</source>
        <translation>this name is a link to a file that does not exist; saving would create a file elsewhere. Choose another name.</translation>
    </message>
    <message>
        <source>ce dossier n&apos;existe pas.</source>
        <translation>this folder does not exist.</translation>
    </message>
    <message>
        <source>ce nom est un lien qui mène à lui-même (une boucle de liens). Choisissez un autre nom.</source>
        <translation>this name is a link that leads back to itself (a loop of links). Choose another name.</translation>
    </message>
    <message>
        <source>un fichier spécial (un tube ou un périphérique) porte déjà ce nom. Choisissez un autre nom.</source>
        <translation>a special file (a pipe or a device) already has this name. Choose another name.</translation>
    </message>
    <message>
        <source>un dossier porte déjà ce nom. Choisissez un autre nom.</source>
        <translation>a folder already has this name. Choose another name.</translation>
    </message>
    <message>
        <source>le fichier est trop gros pour ce disque.</source>
        <translation>the file is too big for this disk.</translation>
    </message>
    <message>
        <source>le disque ne répond pas correctement (erreur de lecture ou d&apos;écriture). A-t-il été retiré ?</source>
        <translation>the disk does not answer properly (a read or write error). Has it been removed?</translation>
    </message>
    <message>
        <source>le système manque de ressources. Fermez d&apos;autres programmes et réessayez.</source>
        <translation>the system is short of resources. Close other programs and try again.</translation>
    </message>
    <message>
        <source>le système a refusé l&apos;écriture (erreur n° %1).</source>
        <translation>the system refused to write (error no. %1).</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>%1 the sentence saying the file was not written, %2 why</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Imprimer l&apos;image</source>
        <translation>Print the picture</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save the picture…</translation>
    </message>
    <message>
        <source>Copier l&apos;image</source>
        <translation>Copy the picture</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Fond blanc (économise l&apos;encre)</source>
        <translation>White background (saves ink)</translation>
    </message>
    <message>
        <source>L&apos;image n&apos;a pas été enregistrée : le nom « %1 » ne dit pas un format connu. Terminez-le par .png ou .jpg.</source>
        <comment>%1 the file&apos;s name</comment>
        <translation>The picture was not saved: the name “%1” does not name a known format. End it with .png or .jpg.</translation>
    </message>
    <message>
        <source>L&apos;image « %1 » n&apos;a pas été enregistrée : elle n&apos;a pas pu être mise au format %2.</source>
        <comment>%1 the file&apos;s name, %2 the format: PNG or JPEG</comment>
        <translation>The picture “%1” was not saved: it could not be put into the %2 format.</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Image JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG picture (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Haute résolution (300 points par pouce sur une feuille A4)</source>
        <translation>High resolution (300 dots per inch on an A4 sheet)</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas été enregistré : la page n&apos;a pas pu être préparée.</source>
        <comment>%1 the file&apos;s name</comment>
        <translation>The file “%1” was not saved: the page could not be prepared.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer : l&apos;imprimante choisie n&apos;est pas disponible.</source>
        <translation>Printing could not start: the printer chosen is not available.</translation>
    </message>
    <message>
        <source>Enregistrement de l&apos;image…</source>
        <translation>Saving the picture…</translation>
    </message>
    <message>
        <source>Copie de l&apos;image…</source>
        <translation>Copying the picture…</translation>
    </message>
    <message>
        <source>Impression de l&apos;image…</source>
        <translation>Printing the picture…</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <source>année %1</source>
        <comment>the year shown over the zodiac; %1 the year, -500 for 500 BC</comment>
        <translation>year %1</translation>
    </message>
</context>
<context>
    <name>Zodiaque</name>
    <message>
        <source>Bélier</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taureau</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Gémeaux</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Cancer</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Lion</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Sagittaire</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Capricorne</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Verseau</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Poissons</source>
        <comment>an ancient sign, astrological use</comment>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Bélier</source>
        <comment>a constellation, Latin name</comment>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taureau</source>
        <comment>a constellation, Latin name</comment>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Gémeaux</source>
        <comment>a constellation, Latin name</comment>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Cancer</source>
        <comment>a constellation, Latin name</comment>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Lion</source>
        <comment>a constellation, Latin name</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>a constellation, Latin name</comment>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>a constellation, Latin name</comment>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <comment>a constellation, Latin name</comment>
        <translation>Scorpius</translation>
    </message>
    <message>
        <source>Ophiuchus</source>
        <comment>a constellation, Latin name</comment>
        <translation>Ophiuchus</translation>
    </message>
    <message>
        <source>Sagittaire</source>
        <comment>a constellation, Latin name</comment>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Capricorne</source>
        <comment>a constellation, Latin name</comment>
        <translation>Capricornus</translation>
    </message>
    <message>
        <source>Verseau</source>
        <comment>a constellation, Latin name</comment>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Poissons</source>
        <comment>a constellation, Latin name</comment>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>janv.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>févr.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mars</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>avr.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>mai</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>juin</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>juil.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>août</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sept.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>oct.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>déc.</source>
        <comment>a month (not the planet) on the calendar ring, abbreviated</comment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Reculer</source>
        <comment>a hundred years back</comment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avancer</source>
        <comment>a hundred years on</comment>
        <translation>Forward</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>%1 the mode&apos;s name, %2 the day and the month</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, année %3, signes antiques</source>
        <comment>%1 the mode&apos;s name, %2 the day and the month, %3 the year of the ancient zodiac shown</comment>
        <translation>%1 — %2, year %3, ancient signs</translation>
    </message>
    <message>
        <source>Zodiaque</source>
        <comment>the mode&apos;s name</comment>
        <translation>Zodiac</translation>
    </message>
    <message>
        <source>les signes antiques et l&apos;observateur ne se montrent pas ensemble</source>
        <translation>the ancient signs and the observer are not shown together</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Zoom avant</source>
        <comment>the drawing seen closer</comment>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <comment>the drawing seen from further away</comment>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Vue entière</source>
        <comment>the drawing seen whole again, not zoomed</comment>
        <translation>Whole view</translation>
    </message>
</context>
</TS>
