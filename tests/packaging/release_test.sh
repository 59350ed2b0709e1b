#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The release's version and date, written once in the CMake project, are the same
# wherever a user meets them: the program's -version line, the man pages, the software
# centre description, the changelog, and the about box's title line, which is part of
# the hand-edited resource files and so is checked here rather than generated.
# (The packages' Version field is checked by package_test.sh.)
# Likewise the interface's languages and the checker's default window sizes, each
# listed once in the code, are the ones that the README, the man pages, the software
# centre description and the packages' descriptions name.
# Usage: release_test.sh BUILD SOURCE VERSION DATE
set -u
build=$1
source_dir=$2
version=$3
date=$4
status=0

expect() {
  local what=$1 wanted=$2 got=$3
  if [ "$got" = "$wanted" ]; then
    echo "ok: $what: $got"
  else
    echo "FAIL: $what: '$got', expected '$wanted'"
    status=1
  fi
}

expect "dieastrulen -version" "dieastrulen: Version $version" "$(cd "$build/run" && ./dieastrulen -version)"
for page in dieastrulen dieastrulen-check; do
  expect "$page.1 title line" "\"$date\" \"dieastrulen $version\"" \
    "$(sed -n 's/^\.TH [^ ]* 1 \(".*" ".*"\) "User Commands"$/\1/p' "$build/packaging/$page.1")"
done
expect "man page's version line" "1" "$(grep -c -F "\"dieastrulen: Version $version\"" "$build/packaging/dieastrulen.1")"
expect "metainfo release" "<release version=\"$version\" date=\"$date\"/>" \
  "$(grep -o '<release [^>]*>' "$build/packaging/dieastrulen.metainfo.xml")"
expect "changelog entry" "dieastrulen ($version) $(date -u -R -d "$date")" \
  "$(sed -n '1s/ unstable.*//p' "$build/packaging/changelog") $(sed -n 's/^ -- .*>  //p' "$build/packaging/changelog")"
# The about box's first line, in each language it has.
about=$(grep -P '^TEXT\t[A-Z]+\tDie Astrulen ' "$source_dir/data/Resource/programminfo.r3d" | cut -f3 | sort -u)
expect "about box title" "Die Astrulen $version" "$about"

# ---- the languages and the checker's sizes in the texts ------------------------------------
texts=("$source_dir/README.md" "$source_dir/packaging/CMakeLists.txt" "$source_dir"/packaging/*.in
       "$source_dir/packaging/dieastrulen.metainfo.xml" "$source_dir/packaging/dieastrulen.desktop")
# The languages in the order of their text slots (LANGUAGE_GERMAN -> German), and the
# words of the resource files and tool bar for them (DE).
languages=$(sed -n 's/^ *LANGUAGE_\([A-Z]*\) = [0-9]*,$/\1/p' "$source_dir/g3d/G3DGlobals.h" | grep -v -x COUNT |
            sed 's/^\(.\)\(.*\)$/\1\L\2/')
declare -A german_name=([German]=Deutsch [English]=Englisch [French]=Französisch [Spanish]=Spanisch)
aliases=()
for language in $languages; do
  code=$(grep -o "{LANGUAGE_${language^^}, \"[A-Z]*\"}" "$source_dir/g3d/G3DWords.cpp" | cut -d'"' -f2)
  aliases+=("$language=$language" "$code=$language" "${german_name[$language]:-?}=$language")
  if [ -z "$code" ] || [ -z "${german_name[$language]:-}" ]; then
    echo "FAIL: language $language: no word in g3d/G3DWords.cpp or no German name in this test"
    status=1
  fi
done
# The sizes as the checker's code writes them: sizes = {{800, 600}, {1024, 768}, ...};
sizes=$(grep -h -o -E 'sizes = \{(\{[0-9]+, [0-9]+\}(, )?)+\};' "$source_dir"/tools/*.cpp |
        grep -o -E '[0-9]+, [0-9]+' | sed 's/, /x/' | paste -s -d' ')
[ -n "$sizes" ] || { echo "FAIL: no default window sizes (sizes = {{W, H}, ...};) in $source_dir/tools"; status=1; }
# Every sentence that names two languages or more (by name, German name or word) names
# them all; "<number> languages" counts them; every list of two window sizes or more is
# the checker's list.
findings=$(perl -CSA -e '
  my ($count, $sizes, @rest) = @ARGV;
  my (%language, @files);
  for (@rest) { if (/^([^=\/]+)=(.+)$/) { $language{$1} = $2 } else { push @files, $_ } }
  my $word = join "|", map quotemeta, sort { length $b <=> length $a } keys %language;
  my @numbers = qw(none one two three four five six seven eight);
  for my $file (@files) {
    open my $in, "<:encoding(UTF-8)", $file or die "$file: $!";
    my $text = do { local $/; <$in> };
    $text =~ s/[`*]|\\f[BIRP]|\\//g;    # Markdown and man markup
    for my $sentence (split /(?<=[.!?])\s+|\n\s*\n|\n(?=\|)/, $text) {
      $sentence =~ s/\s+/ /g;
      my %named = map { $language{$_} => 1 } $sentence =~ /\b($word)\b/g;
      print "$file: names ", join(", ", sort keys %named), " only: $sentence\n"
        if keys %named >= 2 && keys %named < $count;
      while ($sentence =~ /\b(both|\w+) languages\b/gi) {
        my $n = lc $1 eq "both" ? 2 : (grep { $numbers[$_] eq lc $1 } 0 .. $#numbers)[0];
        print "$file: \"$1 languages\" of $count: $sentence\n" if defined $n && $n != $count;
      }
      while ($sentence =~ /(\b\d+x\d+\b(?:(?:,| and| or) \d+x\d+\b)+)/g) {
        my $list = join " ", $1 =~ /(\d+x\d+)/g;
        print "$file: window sizes $list, the checker\x27s are $sizes: $sentence\n" if $list ne $sizes;
      }
    }
  }' "$(wc -w <<<"$languages")" "$sizes" "${aliases[@]}" "${texts[@]}")
if [ -z "$findings" ]; then
  echo "ok: the texts name the languages $(paste -s -d' ' <<<"$languages") and the checker's sizes $sizes"
else
  echo "FAIL: the texts name other languages or sizes than the code:"
  echo "$findings"
  status=1
fi
exit $status
