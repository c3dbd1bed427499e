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
    <name>FP</name>
    <message>
        <source>Choix des planètes</source>
        <comment>the dialog&apos;s title</comment>
        <translation>Choice of planets</translation>
    </message>
    <message>
        <source>Choisir  entre l&apos;une des deux grandes options :</source>
        <translation>Choose one of the two main options:</translation>
    </message>
    <message>
        <source>Les 4 planètes telluriques</source>
        <translation>The 4 terrestrial planets</translation>
    </message>
    <message>
        <source>Les 9 planètes</source>
        <translation>All 9 planets</translation>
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
        <source>Choisir  l&apos;une des planètes</source>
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
</context>
</TS>
