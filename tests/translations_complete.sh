#!/usr/bin/env bash
# The English catalogue is complete and sound: every text the sources mark for
# translation has its English (none new, none left unfinished), and each
# translation keeps its source's %1, %2... so that nothing is lost when the
# numbers and names are put in.
#   translations_complete.sh SOURCE_TREE LUPDATE
set -euo pipefail
tree=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# lupdate brings a copy up to date with the sources: a text new or changed in
# the sources comes in unfinished
cp "$tree/translations/orbelune_en.ts" "$tmp/en.ts"
"$lupdate" -silent -locations none -no-obsolete -source-language fr_FR -target-language en_GB \
  "$tree/src" "$tree/tests/essai" -ts "$tmp/en.ts" >"$tmp/lupdate.log" 2>&1 || { cat "$tmp/lupdate.log"; exit 1; }
perl -0777 -ne '
  sub plain { my $t = shift; $t =~ s/&apos;/\x27/g; $t =~ s/&quot;/"/g; $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&amp;/&/g; $t }
  my $faults = 0;
  while (/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/sg) {
    my ($context, $body) = ($1, $2);
    while ($body =~ /<message[^>]*>(.*?)<\/message>/sg) {
      my $m = $1;
      my ($source) = $m =~ /<source>(.*?)<\/source>/s;
      my ($attrs, $translation) = $m =~ /<translation([^>]*)>(.*?)<\/translation>/s;
      ($attrs, $translation) = ($m =~ /<translation([^>]*)\/>/s ? ($1, "") : ("", "")) unless defined $translation;
      if ($attrs =~ /unfinished/ || $translation eq "") {
        print "untranslated in $context: ", plain($source), "\n";
        $faults++;
        next;
      }
      my %s = map { $_ => 1 } ($source =~ /%(\d+)/g);
      my %t = map { $_ => 1 } ($translation =~ /%(\d+)/g);
      if (join(",", sort keys %s) ne join(",", sort keys %t)) {
        print "placeholders differ in $context: ", plain($source), " => ", plain($translation), "\n";
        $faults++;
      }
    }
  }
  print "$faults fault(s) in the English catalogue\n" if $faults;
  exit($faults ? 1 : 0);
' "$tmp/en.ts"
