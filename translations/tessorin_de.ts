<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Paint 18 × 18 glyphs and trade them as glyph tags.</source>
        <translation>Malt Glyphen von 18 × 18 Pixeln und tauscht sie als Glyph-Tags.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A glyph file to open.</source>
        <translation>Eine Glyph-Datei, die geöffnet wird.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>tessorin: %1 (try &apos;tessorin --help&apos;)</source>
        <translation>tessorin: %1 (siehe &apos;tessorin --help&apos;)</translation>
    </message>
    <message>
        <source>one file at a time</source>
        <translation>nur eine Datei auf einmal</translation>
    </message>
</context>
<context>
    <name>GlyphPicture</name>
    <message>
        <source>the SVG would be more than %1 MiB</source>
        <translation>das SVG wäre größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>Not a picture that can be read</source>
        <translation>Kein lesbares Bild</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times</source>
        <translation>Das Bild ist %1 × %2 Pixel groß; eine Glyphe hat 18 × 18 oder auf beiden Seiten dasselbe Vielfache von 18, bis zum 64-Fachen</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>more than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>glyphtag</name>
    <message>
        <source>Usage: glyphtag render TAG|FILE -o OUT [--scale N] [--grid] [--format F]
Writes the glyph as a picture at N pixels a glyph pixel (1 to 256,
default 1), in the format of OUT&apos;s suffix or F: %1.
Clear pixels are transparent where the format allows, white elsewhere;
xbm has one bit a pixel, set pixels black. --grid frames each cell in
grey as the editor&apos;s zoom grid does (png, bmp and ppm, scale 3 or more).
The picture carries the tag (png text, ppm, xbm and svg comments), and a
bmp keeps its clear pixels at colour index 0, so that from-image gives
back the same tag. An existing OUT is replaced whole, or left as it was.
</source>
        <translation>Aufruf: glyphtag render TAG|DATEI -o AUS [--scale N] [--grid] [--format F]
Schreibt die Glyphe als Bild mit N Pixeln je Glyphenpixel (1 bis 256,
Vorgabe 1), im Format der Endung von AUS oder F: %1.
Leere Pixel sind durchsichtig, wo das Format es erlaubt, sonst weiß;
xbm hat ein Bit je Pixel, gesetzte Pixel sind schwarz. --grid rahmt jede
Zelle grau, wie das Vergrößerungsraster des Editors (png, bmp und ppm,
ab Maßstab 3). Das Bild trägt den Tag (png-Text, ppm-, xbm- und
svg-Kommentar), und ein bmp behält seine leeren Pixel bei Farbindex 0,
damit from-image denselben Tag zurückgibt. Ein vorhandenes AUS wird ganz
ersetzt oder bleibt, wie es war.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                     [--files-from LIST [-0]]
Draws the glyphs of many files into one picture, row after row, N to a
row (default 8), at --scale pixels a glyph pixel (default 4) with --gap
pixels between them (default 4); --grid and the formats as for render.
The names of LIST (- for standard input; one a line, NUL-separated with
-0) come after the files; a line &apos;TAG  NAME&apos;, as from-image prints it,
stands for its tag. A file without a valid tag is left out and told;
then, or when no glyph is left, the exit status is 1. Pictures over
16384 x 16384 pixels, told with how many glyphs fit, and svg over 64 MiB
are refused.
</source>
        <translation>Aufruf: glyphtag sheet DATEI... -o AUS [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                     [--files-from LISTE [-0]]
Zeichnet die Glyphen vieler Dateien in ein Bild, Zeile für Zeile, N je
Zeile (Vorgabe 8), mit --scale Pixeln je Glyphenpixel (Vorgabe 4) und
--gap Pixeln Abstand (Vorgabe 4); --grid und die Formate wie bei render.
Die Namen der LISTE (- für die Standardeingabe; einer je Zeile, mit -0
durch NUL getrennt) folgen auf die Dateien; eine Zeile &apos;TAG  NAME&apos;, wie
from-image sie ausgibt, steht für ihren Tag. Eine Datei ohne gültigen Tag
wird ausgelassen und gemeldet; dann, oder wenn keine Glyphe bleibt, ist
der Rückgabewert 1. Bilder über 16384 × 16384 Pixel, gemeldet mit der
Zahl der Glyphen, die passen, und svg über 64 MiB werden abgelehnt.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag from-image IMAGE... [--files-from LIST [-0]] [--fit ...]
Prints the tag of an 18 x 18 picture in any format Qt reads or in svg,
or of an enlargement of one (each side the same multiple of 18 up to 64,
every block one colour, up to a JPEG&apos;s noise). Many pictures, or those a
LIST names (one a line; NUL-separated with -0), print &apos;TAG  NAME&apos; each;
one that cannot be read is told, the rest go on, and the status is 1.
At most 4 MiB is read (- reads standard input); the size is read
first, and any other is refused undecoded. The first rule that applies:
  1. A tag the picture carries (png text, ppm, xbm or svg comment, as
     render and sheet write) is printed when the pixels are that glyph&apos;s.
  2. A bmp of 1 to 8 bits a pixel, two colours, white first: index 1 is set.
  3. If any pixel is less than opaque: pixels of alpha 50 % or more are set.
  4. Else the background is the edge&apos;s colour with the most edge pixels
     within 40 of it (then the most that are it, then the lighter); a pixel
     is set when it lies at least half as far from it as the farthest does.
The colour is the palette colour nearest to the set pixels&apos; average.
With --fit, a picture of any other size is fitted to 18 x 18 instead: its
uniform border trimmed, the rest scaled by area to fit, keeping its aspect,
centred; a pixel is set where its coverage (alpha, or how far it lies from
the background) passes --threshold N (0-255; Otsu&apos;s by default), or where
it does not with --invert. Inside a see-through picture of two clearly
different lightnesses, the lesser is holes; under 64, the silhouette.
An enlargement is fitted block by block, as it is read. Pictures over
4096 pixels a side are decoded smaller where the format can, and refused
where it cannot.
</source>
        <translation>Aufruf: glyphtag from-image BILD... [--files-from LISTE [-0]] [--fit ...]
Gibt den Tag eines Bildes von 18 × 18 Pixeln aus, in jedem Format, das
Qt liest, oder in svg, oder einer Vergrößerung davon (jede Seite dasselbe
Vielfache von 18 bis 64, jeder Block einfarbig, bis auf das Rauschen eines
JPEG). Viele Bilder, oder die einer LISTE (einer je Zeile; mit -0 durch
NUL getrennt), geben je eine Zeile &apos;TAG  NAME&apos; aus; ein unlesbares wird
gemeldet, die übrigen folgen, und der Rückgabewert ist 1. Höchstens 4 MiB
werden gelesen (- liest die Standardeingabe); die
Größe wird zuerst gelesen, und jede andere wird ungelesen abgelehnt. Es
gilt die erste zutreffende Regel:
  1. Ein Tag, den das Bild trägt (png-Text, ppm-, xbm- oder svg-Kommentar,
     wie render und sheet ihn schreiben), wird ausgegeben, wenn die Pixel
     die seiner Glyphe sind.
  2. Ein bmp mit 1 bis 8 Bit je Pixel und zwei Farben, Weiß zuerst: Index 1
     ist gesetzt.
  3. Ist ein Pixel nicht ganz deckend: Pixel mit Alpha ab 50 % sind gesetzt.
  4. Sonst ist der Hintergrund die Randfarbe mit den meisten Randpixeln im
     Abstand bis 40 (dann mit den meisten gleichen, dann die hellere); ein
     Pixel ist gesetzt, wenn es mindestens halb so weit von ihr entfernt
     ist wie das entfernteste.
Die Farbe ist die Palettenfarbe, die dem Mittel der gesetzten Pixel am
nächsten liegt. Mit --fit wird ein Bild jeder anderen Größe stattdessen
auf 18 × 18 eingepasst: sein einfarbiger Rand abgeschnitten, der Rest
flächentreu unter Wahrung des Seitenverhältnisses verkleinert und
zentriert; ein Pixel ist gesetzt, wo seine Deckung (Alpha, oder wie weit
es vom Hintergrund entfernt ist) --threshold N überschreitet (0-255;
nach Otsu, wenn nicht angegeben), oder mit --invert, wo sie es nicht tut.
In einem durchsichtigen Bild aus zwei klar verschiedenen Helligkeiten
wird die kleinere zu Löchern; unter 64 bleibt der Umriss. Eine
Vergrößerung wird Block für Block eingepasst, wie sie gelesen wird.
Bilder über 4096 Pixel Seitenlänge werden kleiner gelesen, wo das Format
es kann, und abgelehnt, wo nicht.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag check FILE...
Reads the first line of each glyph file as the editor&apos;s Load does and
prints, for each one that is no valid tag, a line &apos;NAME: REASON&apos; on
standard output. Files that cannot be read are told on standard error.
Exit status: 0 when all are valid, 1 otherwise, 2 for a usage error.
</source>
        <translation>Aufruf: glyphtag check DATEI...
Liest die erste Zeile jeder Glyph-Datei, wie „Laden“ im Editor, und gibt
für jede, die keinen gültigen Tag enthält, eine Zeile &apos;NAME: GRUND&apos; auf
der Standardausgabe aus. Dateien, die nicht gelesen werden können,
werden auf der Standardfehlerausgabe gemeldet.
Rückgabewert: 0, wenn alle gültig sind, sonst 1, 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag show TAG|FILE
Draws the glyph, one line a row and two characters a pixel: set pixels
as full blocks (## where the locale is not UTF-8), clear ones as dots.
On a terminal the blocks take the glyph&apos;s colour, unless NO_COLOR is set.
A colour too dark to see on a dark terminal (luminance under 20 %) is
shown as the background of shaded blocks in the terminal&apos;s own text
colour, so that the pixels show on dark and light terminals alike.
</source>
        <translation>Aufruf: glyphtag show TAG|DATEI
Zeichnet die Glyphe, eine Zeile je Reihe und zwei Zeichen je Pixel:
gesetzte Pixel als volle Blöcke (## wo die Locale nicht UTF-8 ist), leere
als Punkte. Im Terminal haben die Blöcke die Farbe der Glyphe, außer wenn
NO_COLOR gesetzt ist. Eine Farbe, die auf einem dunklen Terminal zu
dunkel wäre (Leuchtdichte unter 20 %), wird als Hintergrund schattierter
Blöcke in der Textfarbe des Terminals gezeigt, damit die Pixel auf
dunklen wie hellen Terminals sichtbar sind.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag COMMAND [ARGS...]
Checks, shows and renders glyph tags, the 55-character text form of an
18 x 18 glyph. Wherever a FILE is taken, a tag itself or - (standard
input) may stand instead; a glyph file counts by its first line.

Commands:
  check FILE...                 report every file that holds no valid tag
  show TAG|FILE                 draw the glyph as text in the terminal
  render TAG|FILE -o OUT [--scale N] [--grid] [--format F]
                                write the glyph as a picture
  sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                                draw many glyphs into one picture
  from-image IMAGE... [--fit]   print the tags of 18 x 18 pictures, or fit any

sheet and from-image also take --files-from LIST (- for standard input):
one name a line, or NUL-separated with -0.
Pictures are %1, by the suffix of OUT or by
--format; OUT - writes to standard output.
Run &apos;glyphtag help COMMAND&apos; for one command; --version for the version.
</source>
        <translation>Aufruf: glyphtag BEFEHL [ARGUMENTE...]
Prüft, zeigt und zeichnet Glyph-Tags, die Textform einer Glyphe von
18 × 18 Pixeln aus 55 Zeichen. Wo eine DATEI erwartet wird, kann auch ein
Tag selbst oder - (Standardeingabe) stehen; eine Glyph-Datei zählt mit
ihrer ersten Zeile.

Befehle:
  check DATEI...                meldet jede Datei, die keinen gültigen Tag enthält
  show TAG|DATEI                zeichnet die Glyphe als Text im Terminal
  render TAG|DATEI -o AUS [--scale N] [--grid] [--format F]
                                schreibt die Glyphe als Bild
  sheet DATEI... -o AUS [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                                zeichnet viele Glyphen in ein Bild
  from-image BILD... [--fit]    gibt die Tags von Bildern von 18 × 18 aus, oder
                                passt jedes andere ein

sheet und from-image nehmen auch --files-from LISTE (- für die
Standardeingabe): ein Name je Zeile, oder mit -0 durch NUL getrennt.
Bilder sind %1, nach der Endung von AUS oder nach
--format; AUS - schreibt auf die Standardausgabe.
&apos;glyphtag help BEFEHL&apos; hilft zu einem Befehl; --version zeigt die Version.
</translation>
    </message>
</context>
<context>
    <name>tessorin::FitDialog</name>
    <message>
        <source>Fitted glyph</source>
        <translation>Eingepasste Glyphe</translation>
    </message>
    <message>
        <source>%1 of %2 pixels set</source>
        <translation>%1 von %2 Pixeln gesetzt</translation>
    </message>
    <message>
        <source>Fit the picture</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>&amp;Threshold</source>
        <translation>&amp;Schwelle</translation>
    </message>
</context>
<context>
    <name>tessorin::TImage</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>tessorin::TMainForm</name>
    <message>
        <source>Foreground Colour</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Glyph files (*.gly);;PNG (*.png);;BMP (*.bmp);;SVG (*.svg);;XBM (*.xbm)</source>
        <translation>Glyph-Dateien (*.gly);;PNG-Bilder (*.png);;BMP-Bilder (*.bmp);;SVG-Bilder (*.svg);;XBM-Bilder (*.xbm)</translation>
    </message>
    <message>
        <source>Shift up; the top row wraps to the bottom</source>
        <translation>Nach oben schieben; die oberste Zeile kommt unten wieder herein</translation>
    </message>
    <message>
        <source>Shift down; the bottom row wraps to the top</source>
        <translation>Nach unten schieben; die unterste Zeile kommt oben wieder herein</translation>
    </message>
    <message>
        <source>Shift left; the left column wraps to the right</source>
        <translation>Nach links schieben; die linke Spalte kommt rechts wieder herein</translation>
    </message>
    <message>
        <source>Shift right; the right column wraps to the left</source>
        <translation>Nach rechts schieben; die rechte Spalte kommt links wieder herein</translation>
    </message>
    <message>
        <source>Invert: swap set and clear pixels</source>
        <translation>Umkehren: gesetzte und leere Pixel tauschen</translation>
    </message>
    <message>
        <source>Mirror: swap left and right</source>
        <translation>Spiegeln: links und rechts tauschen</translation>
    </message>
    <message>
        <source>Flip: swap top and bottom</source>
        <translation>Kippen: oben und unten tauschen</translation>
    </message>
    <message>
        <source>Clear every pixel</source>
        <translation>Alle Pixel leeren</translation>
    </message>
    <message>
        <source>Set every pixel</source>
        <translation>Alle Pixel setzen</translation>
    </message>
    <message>
        <source>Copy the tag, and the glyph as a picture, to the clipboard</source>
        <translation>Den Tag und die Glyphe als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste a tag, or an 18 x 18 picture, from the clipboard</source>
        <translation>Einen Tag oder ein Bild von 18 × 18 Pixeln aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Left button paints, right button clears; from the keyboard, arrows move, Space, Return and Delete paint; %1 undoes, %2 redoes; %3 rotates clockwise, %4 counter-clockwise; %5 and %6 zoom in and out, %7 back</source>
        <translation>Linke Maustaste malt, rechte Maustaste löscht; mit der Tastatur bewegen die Pfeiltasten, Leertaste, Eingabe und Entf malen; %1 macht rückgängig, %2 stellt wieder her; %3 dreht im Uhrzeigersinn, %4 gegen den Uhrzeigersinn; %5 und %6 vergrößern und verkleinern, %7 stellt zurück</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Glyph tag</source>
        <translation>Glyph-Tag</translation>
    </message>
    <message>
        <source>Foreground colour</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3, %4</source>
        <translation>Rot %1, Grün %2, Blau %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 pixels set</source>
        <translation>%1 von %2 Pixeln gesetzt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>; pointer on row %1, column %2</source>
        <translation>; Zeiger auf Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Shifted up</source>
        <translation>Nach oben geschoben</translation>
    </message>
    <message>
        <source>Shifted down</source>
        <translation>Nach unten geschoben</translation>
    </message>
    <message>
        <source>Shifted left</source>
        <translation>Nach links geschoben</translation>
    </message>
    <message>
        <source>Shifted right</source>
        <translation>Nach rechts geschoben</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegelt</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Gekippt</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Rotated clockwise</source>
        <translation>Im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Rotated counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>ERROR: The other program did not hand over its data</source>
        <translation>ERROR: Das andere Programm hat seine Daten nicht übergeben</translation>
    </message>
    <message>
        <source>Glyph files (*.gly);;Pictures (%1);;All files (*)</source>
        <translation>Glyph-Dateien (*.gly);;Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>ERROR: Could not open %1: %2</source>
        <translation>ERROR: %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>ERROR: Illegal character at position %1</source>
        <translation>ERROR: Ungültiges Zeichen an Position %1</translation>
    </message>
    <message>
        <source>ERROR: Glyph tag not equal to 55 bytes (more than %1)</source>
        <translation>ERROR: Glyph-Tag ist nicht 55 Bytes lang (mehr als %1)</translation>
    </message>
    <message>
        <source>ERROR: Glyph tag not equal to 55 bytes (%1)</source>
        <translation>ERROR: Glyph-Tag ist nicht 55 Bytes lang (%1)</translation>
    </message>
    <message>
        <source>ERROR: Could not save %1: %2</source>
        <translation>ERROR: %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to the glyph before closing?</source>
        <translation>Änderungen an der Glyphe vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Colour Change</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Load a glyph from a .gly file, or a picture</source>
        <translation>Eine Glyphe aus einer .gly-Datei oder einem Bild laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the glyph to its file</source>
        <translation>Die Glyphe in ihre Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the glyph under another name</source>
        <translation>Die Glyphe unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glyphe</translation>
    </message>
    <message>
        <source>Shift &amp;Up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>I&amp;nvert</source>
        <translation>U&amp;mkehren</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Kippen</translation>
    </message>
    <message>
        <source>Rotate Cloc&amp;kwise</source>
        <translation>Im Uhrzeigersinn &amp;drehen</translation>
    </message>
    <message>
        <source>Rotate a quarter turn clockwise</source>
        <translation>Eine Vierteldrehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotate C&amp;ounter-Clockwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate a quarter turn counter-clockwise</source>
        <translation>Eine Vierteldrehung gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Larger cells, and a larger window</source>
        <translation>Größere Zellen und ein größeres Fenster</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Smaller cells, and a smaller window</source>
        <translation>Kleinere Zellen und ein kleineres Fenster</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Cells of 12 pixels, the layout as drawn</source>
        <translation>Zellen von 12 Pixeln, die Anordnung wie entworfen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tessorin</source>
        <translation>Ü&amp;ber Tessorin</translation>
    </message>
    <message>
        <source>The version and the licence</source>
        <translation>Die Version und die Lizenz</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>The version of Qt</source>
        <translation>Die Version von Qt</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>About Tessorin</source>
        <translation>Über Tessorin</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tessorin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Paint 18 × 18 glyphs and trade them as glyph tags.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;The manual: &lt;tt&gt;man tessorin&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tessorin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Malt Glyphen von 18 × 18 Pixeln und tauscht sie als Glyph-Tags.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;Das Handbuch: &lt;tt&gt;man tessorin&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Tessorin writes no %1; it writes pictures as %2, and glyphs as .gly</source>
        <translation>Tessorin schreibt kein %1; es schreibt Bilder als %2 und Glyphen als .gly</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Colour %1: red %2, green %3, blue %4</source>
        <translation>Farbe %1: Rot %2, Grün %3, Blau %4</translation>
    </message>
    <message>
        <source>Red level of the colour, 0 to 3</source>
        <translation>Rotanteil der Farbe, 0 bis 3</translation>
    </message>
    <message>
        <source>Green level of the colour, 0 to 3</source>
        <translation>Grünanteil der Farbe, 0 bis 3</translation>
    </message>
    <message>
        <source>Blue level of the colour, 0 to 3</source>
        <translation>Blauanteil der Farbe, 0 bis 3</translation>
    </message>
</context>
</TS>
