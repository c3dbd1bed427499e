<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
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
        <translation>--langue needs a language: fr or en.</translation>
    </message>
    <message>
        <source>--ecran demande un numéro d&apos;écran.</source>
        <translation>--ecran needs a screen number.</translation>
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
        <translation>“%1” is not one of Orbelune&apos;s languages: --langue takes fr (French) or en (English).</translation>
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
</TS>
