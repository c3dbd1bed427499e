<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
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
    <name>Toggles</name>
    <message>
        <source>Zodiaque antique</source>
        <translation>Ancient zodiac</translation>
    </message>
    <message>
        <source>Cacher</source>
        <extracomment>hides the ancient signs that &quot;Zodiaque antique&quot; showed</extracomment>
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
</context>
</TS>
