<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>BodyNames</name>
    <message>
        <source>Noms des planètes</source>
        <translation>Planet names</translation>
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
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>Orbelune : la police « %1 » est introuvable, les textes s&apos;afficheront mal ; elle vient du paquet Debian %2 (apt install %2).</source>
        <extracomment>%1 is a font&apos;s family, %2 the Debian package that brings it</extracomment>
        <translation>Orbelune: the font “%1” cannot be found, texts will look wrong; it comes with the Debian package %2 (apt install %2).</translation>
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
        <source>Les cinq planètes que l&apos;on voit à l&apos;œil nu, à leur vraie place ce jour-là, et un observateur à 21 h : lesquelles sont au-dessus de son horizon ? « Tourner » avance d&apos;une demi-heure.</source>
        <translation>The five planets seen with the naked eye, where they truly were that day, and an observer at 21:00: which of them are above the horizon? “Turn” moves on half an hour.</translation>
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
    <name>PictureRules</name>
    <message>
        <source>Orbelune — imprimé le %1 à %2 h %3</source>
        <comment>the foot of a printed page: %1 the date (14 December 2026), %2 the hour (0 to 23), %3 the minutes (two digits)</comment>
        <translation>Orbelune — printed on %1 at %2:%3</translation>
    </message>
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
        <source>ce dossier n&apos;existe pas.</source>
        <translation>this folder does not exist.</translation>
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
        <source>cacher</source>
        <extracomment>hides what &quot;Visibilité&quot; showed; lower case as the button writes it</extracomment>
        <translation>hide</translation>
    </message>
    <message>
        <source>Voir l&apos;horloge</source>
        <translation>Show clock</translation>
    </message>
    <message>
        <source>Cacher l&apos;horloge</source>
        <translation>Hide clock</translation>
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
</context>
</TS>
