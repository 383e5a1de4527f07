<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Paint 18 × 18 glyphs and trade them as glyph tags.</source>
        <translation>Dessine des glyphes de 18 × 18 pixels et les échange sous forme de tags de glyphe.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A glyph file to open.</source>
        <translation>Un fichier de glyphe à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>tessorin: %1 (try &apos;tessorin --help&apos;)</source>
        <translation>tessorin : %1 (voir &apos;tessorin --help&apos;)</translation>
    </message>
    <message>
        <source>one file at a time</source>
        <translation>un seul fichier à la fois</translation>
    </message>
</context>
<context>
    <name>GlyphPicture</name>
    <message>
        <source>the SVG would be more than %1 MiB</source>
        <translation>le SVG dépasserait %1 Mio</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>Not a picture that can be read</source>
        <translation>Aucune image lisible</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times</source>
        <translation>L&apos;image fait %1 × %2 pixels ; un glyphe en fait 18 × 18, ou le même multiple de 18 sur les deux côtés, jusqu&apos;à 64 fois</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>more than %1 MiB</source>
        <translation>plus de %1 Mio</translation>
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
        <translation>Usage : glyphtag render TAG|FICHIER -o SORTIE [--scale N] [--grid] [--format F]
Écrit le glyphe en image, à N pixels par pixel du glyphe (de 1 à 256,
1 par défaut), au format du suffixe de SORTIE ou de F : %1.
Les pixels éteints sont transparents si le format le permet, blancs
sinon ; xbm a un bit par pixel, pixels allumés en noir. --grid encadre
chaque case de gris comme la grille de la loupe de l&apos;éditeur (png, bmp
et ppm, échelle 3 ou plus). L&apos;image porte le tag (texte png, commentaire
ppm, xbm et svg), et un bmp garde ses pixels éteints à l&apos;indice de
couleur 0, pour que from-image rende le même tag. Une SORTIE existante
est remplacée entière, ou laissée telle quelle.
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
        <translation>Usage : glyphtag sheet FICHIER... -o SORTIE [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                     [--files-from LISTE [-0]]
Dessine les glyphes de plusieurs fichiers dans une seule image, ligne
après ligne, N par ligne (8 par défaut), à --scale pixels par pixel du
glyphe (4 par défaut), avec --gap pixels entre eux (4 par défaut) ;
--grid et les formats comme pour render. Les noms de LISTE (- pour
l&apos;entrée standard ; un par ligne, séparés par NUL avec -0) suivent les
fichiers ; une ligne &apos;TAG  NOM&apos;, comme from-image l&apos;affiche, vaut pour son
tag. Un fichier sans tag valide est omis et signalé ; alors, ou s&apos;il ne
reste aucun glyphe, le code de sortie est 1. Les images de plus de
16384 × 16384 pixels, signalées avec le nombre de glyphes qui tiennent, et
les svg de plus de 64 Mio sont refusées.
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
        <translation>Usage : glyphtag from-image IMAGE... [--files-from LISTE [-0]] [--fit ...]
Affiche le tag d&apos;une image de 18 × 18 dans tout format que Qt lit ou en
svg, ou d&apos;un agrandissement de l&apos;une d&apos;elles (chaque côté le même multiple
de 18 jusqu&apos;à 64, chaque bloc d&apos;une seule couleur, au bruit d&apos;un JPEG
près). Plusieurs images, ou celles d&apos;une LISTE (une par ligne ; séparées
par NUL avec -0), affichent chacune une ligne &apos;TAG  NOM&apos; ; une image
illisible est signalée, les autres suivent, et le code de sortie est 1.
Au plus 4 Mio sont lus (- lit l&apos;entrée standard) ; la taille est
lue d&apos;abord, et toute autre est refusée sans décodage. La première règle
qui s&apos;applique :
  1. Un tag que porte l&apos;image (texte png, commentaire ppm, xbm ou svg,
     comme render et sheet l&apos;écrivent) est affiché si les pixels sont
     ceux de son glyphe.
  2. Un bmp de 1 à 8 bits par pixel à deux couleurs, blanc d&apos;abord :
     l&apos;indice 1 est allumé.
  3. Si un pixel n&apos;est pas tout à fait opaque : les pixels d&apos;alpha 50 % ou
     plus sont allumés.
  4. Sinon le fond est la couleur du bord qui a le plus de pixels du bord à
     40 ou moins (puis le plus de pixels égaux, puis la plus claire) ; un
     pixel est allumé s&apos;il en est au moins à moitié aussi loin que le
     pixel le plus éloigné.
La couleur est celle de la palette la plus proche de la moyenne des
pixels allumés. Avec --fit, une image de toute autre taille est ajustée
à 18 × 18 : sa bordure uniforme rognée, le reste réduit par surface en
gardant ses proportions, centré ; un pixel est allumé là où sa
couverture (alpha, ou son écart au fond) dépasse --threshold N (0-255 ;
méthode d&apos;Otsu par défaut), ou là où elle ne le dépasse pas avec
--invert. Dans une image transparente de deux clartés bien distinctes,
la moindre devient des trous ; sous 64, la silhouette. Un agrandissement
est ajusté bloc par bloc, comme il est lu. Les images de plus de 4096
pixels de côté sont décodées plus petites si le format le permet, et
refusées sinon.
</translation>
    </message>
    <message>
        <source>Usage: glyphtag check FILE...
Reads the first line of each glyph file as the editor&apos;s Load does and
prints, for each one that is no valid tag, a line &apos;NAME: REASON&apos; on
standard output. Files that cannot be read are told on standard error.
Exit status: 0 when all are valid, 1 otherwise, 2 for a usage error.
</source>
        <translation>Usage : glyphtag check FICHIER...
Lit la première ligne de chaque fichier de glyphe comme « Ouvrir » dans
l&apos;éditeur et affiche, pour chacun qui ne contient pas de tag valide, une
ligne &apos;NOM: RAISON&apos; sur la sortie standard. Les fichiers illisibles sont
signalés sur la sortie d&apos;erreur.
Code de sortie : 0 si tous sont valides, 1 sinon, 2 pour une erreur
d&apos;usage.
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
        <translation>Usage : glyphtag show TAG|FICHIER
Dessine le glyphe, une ligne par rangée et deux caractères par pixel :
les pixels allumés en blocs pleins (## si la locale n&apos;est pas UTF-8), les
éteints en points. Dans un terminal, les blocs prennent la couleur du
glyphe, sauf si NO_COLOR est défini. Une couleur trop sombre pour un
terminal sombre (luminance sous 20 %) est montrée comme fond de blocs
ombrés dans la couleur du texte du terminal, pour que les pixels se
voient sur les terminaux sombres comme clairs.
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
        <translation>Usage : glyphtag COMMANDE [ARGUMENTS...]
Vérifie, affiche et dessine des tags de glyphe, la forme texte de 55
caractères d&apos;un glyphe de 18 × 18. Partout où un FICHIER est attendu, un
tag lui-même ou - (l&apos;entrée standard) peut le remplacer ; un fichier de
glyphe compte par sa première ligne.

Commandes :
  check FICHIER...              signale chaque fichier sans tag valide
  show TAG|FICHIER              dessine le glyphe en texte dans le terminal
  render TAG|FICHIER -o SORTIE [--scale N] [--grid] [--format F]
                                écrit le glyphe en image
  sheet FICHIER... -o SORTIE [--columns N] [--scale N] [--gap N] [--grid] [--format F]
                                dessine plusieurs glyphes dans une image
  from-image IMAGE... [--fit]   affiche les tags d&apos;images de 18 × 18, ou ajuste
                                toute autre

sheet et from-image prennent aussi --files-from LISTE (- pour l&apos;entrée
standard) : un nom par ligne, ou séparés par NUL avec -0.
Les images sont %1, selon le suffixe de SORTIE ou
--format ; SORTIE - écrit sur la sortie standard.
&apos;glyphtag help COMMANDE&apos; pour une commande ; --version pour la version.
</translation>
    </message>
</context>
<context>
    <name>tessorin::FitDialog</name>
    <message>
        <source>Fitted glyph</source>
        <translation>Glyphe ajusté</translation>
    </message>
    <message>
        <source>%1 of %2 pixels set</source>
        <translation>%1 pixels allumés sur %2</translation>
    </message>
    <message>
        <source>Fit the picture</source>
        <translation>Ajuster l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>&amp;Threshold</source>
        <translation>&amp;Seuil</translation>
    </message>
</context>
<context>
    <name>tessorin::TImage</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Éteindre</translation>
    </message>
</context>
<context>
    <name>tessorin::TMainForm</name>
    <message>
        <source>Foreground Colour</source>
        <translation>Couleur de premier plan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Glyph files (*.gly);;PNG (*.png);;BMP (*.bmp);;SVG (*.svg);;XBM (*.xbm)</source>
        <translation>Fichiers de glyphe (*.gly);;Images PNG (*.png);;Images BMP (*.bmp);;Images SVG (*.svg);;Images XBM (*.xbm)</translation>
    </message>
    <message>
        <source>Shift up; the top row wraps to the bottom</source>
        <translation>Décaler vers le haut ; la ligne du haut passe en bas</translation>
    </message>
    <message>
        <source>Shift down; the bottom row wraps to the top</source>
        <translation>Décaler vers le bas ; la ligne du bas passe en haut</translation>
    </message>
    <message>
        <source>Shift left; the left column wraps to the right</source>
        <translation>Décaler vers la gauche ; la colonne de gauche passe à droite</translation>
    </message>
    <message>
        <source>Shift right; the right column wraps to the left</source>
        <translation>Décaler vers la droite ; la colonne de droite passe à gauche</translation>
    </message>
    <message>
        <source>Invert: swap set and clear pixels</source>
        <translation>Inverser : échanger pixels allumés et éteints</translation>
    </message>
    <message>
        <source>Mirror: swap left and right</source>
        <translation>Miroir : échanger gauche et droite</translation>
    </message>
    <message>
        <source>Flip: swap top and bottom</source>
        <translation>Retourner : échanger haut et bas</translation>
    </message>
    <message>
        <source>Clear every pixel</source>
        <translation>Éteindre tous les pixels</translation>
    </message>
    <message>
        <source>Set every pixel</source>
        <translation>Allumer tous les pixels</translation>
    </message>
    <message>
        <source>Copy the tag, and the glyph as a picture, to the clipboard</source>
        <translation>Copier le tag, et le glyphe en image, dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste a tag, or an 18 x 18 picture, from the clipboard</source>
        <translation>Coller un tag, ou une image de 18 × 18, depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Left button paints, right button clears; from the keyboard, arrows move, Space, Return and Delete paint; %1 undoes, %2 redoes; %3 rotates clockwise, %4 counter-clockwise; %5 and %6 zoom in and out, %7 back</source>
        <translation>Le bouton gauche dessine, le bouton droit efface ; au clavier, les flèches déplacent, Espace, Entrée et Suppr dessinent ; %1 annule, %2 rétablit ; %3 tourne dans le sens horaire, %4 dans le sens antihoraire ; %5 et %6 agrandissent et réduisent, %7 revient à la taille de départ</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>Glyph tag</source>
        <translation>Tag de glyphe</translation>
    </message>
    <message>
        <source>Foreground colour</source>
        <translation>Couleur de premier plan</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3, %4</source>
        <translation>rouge %1, vert %2, bleu %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 pixels set</source>
        <translation>%1 pixels allumés sur %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>; pointer on row %1, column %2</source>
        <translation> ; pointeur sur la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Shifted up</source>
        <translation>Décalé vers le haut</translation>
    </message>
    <message>
        <source>Shifted down</source>
        <translation>Décalé vers le bas</translation>
    </message>
    <message>
        <source>Shifted left</source>
        <translation>Décalé vers la gauche</translation>
    </message>
    <message>
        <source>Shifted right</source>
        <translation>Décalé vers la droite</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Mis en miroir</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Retourné</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Rotated clockwise</source>
        <translation>Tourné dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotated counter-clockwise</source>
        <translation>Tourné dans le sens antihoraire</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>allumé</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>éteint</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>ERROR: The other program did not hand over its data</source>
        <translation>ERROR: L&apos;autre programme n&apos;a pas transmis ses données</translation>
    </message>
    <message>
        <source>Glyph files (*.gly);;Pictures (%1);;All files (*)</source>
        <translation>Fichiers de glyphe (*.gly);;Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>ERROR: Could not open %1: %2</source>
        <translation>ERROR: Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>ERROR: Illegal character at position %1</source>
        <translation>ERROR: Caractère interdit à la position %1</translation>
    </message>
    <message>
        <source>ERROR: Glyph tag not equal to 55 bytes (more than %1)</source>
        <translation>ERROR: Le tag de glyphe ne fait pas 55 octets (plus de %1)</translation>
    </message>
    <message>
        <source>ERROR: Glyph tag not equal to 55 bytes (%1)</source>
        <translation>ERROR: Le tag de glyphe ne fait pas 55 octets (%1)</translation>
    </message>
    <message>
        <source>ERROR: Could not save %1: %2</source>
        <translation>ERROR: Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to the glyph before closing?</source>
        <translation>Enregistrer les modifications du glyphe avant de fermer ?</translation>
    </message>
    <message>
        <source>Colour Change</source>
        <translation>Changement de couleur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Load a glyph from a .gly file, or a picture</source>
        <translation>Charger un glyphe depuis un fichier .gly ou une image</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the glyph to its file</source>
        <translation>Enregistrer le glyphe dans son fichier</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save the glyph under another name</source>
        <translation>Enregistrer le glyphe sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Glyph</source>
        <translation>&amp;Glyphe</translation>
    </message>
    <message>
        <source>Shift &amp;Up</source>
        <translation>Décaler vers le &amp;haut</translation>
    </message>
    <message>
        <source>Shift &amp;Down</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>Shift &amp;Left</source>
        <translation>Décaler vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Shift &amp;Right</source>
        <translation>Décaler vers la &amp;droite</translation>
    </message>
    <message>
        <source>I&amp;nvert</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Miroir</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Retourner</translation>
    </message>
    <message>
        <source>Rotate Cloc&amp;kwise</source>
        <translation>Pivo&amp;ter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate a quarter turn clockwise</source>
        <translation>Un quart de tour dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate C&amp;ounter-Clockwise</source>
        <translation>Pivoter dans le sens a&amp;ntihoraire</translation>
    </message>
    <message>
        <source>Rotate a quarter turn counter-clockwise</source>
        <translation>Un quart de tour dans le sens antihoraire</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>Rem&amp;plir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Larger cells, and a larger window</source>
        <translation>Des cellules plus grandes, et une fenêtre plus grande</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Smaller cells, and a smaller window</source>
        <translation>Des cellules plus petites, et une fenêtre plus petite</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Cells of 12 pixels, the layout as drawn</source>
        <translation>Des cellules de 12 pixels, la disposition d’origine</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About Tessorin</source>
        <translation>À &amp;propos de Tessorin</translation>
    </message>
    <message>
        <source>The version and the licence</source>
        <translation>La version et la licence</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>The version of Qt</source>
        <translation>La version de Qt</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>About Tessorin</source>
        <translation>À propos de Tessorin</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tessorin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Paint 18 × 18 glyphs and trade them as glyph tags.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;The manual: &lt;tt&gt;man tessorin&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tessorin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Dessine des glyphes de 18 × 18 pixels et les échange sous forme de tags.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence MIT.&lt;/p&gt;&lt;p&gt;Le manuel : &lt;tt&gt;man tessorin&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Tessorin writes no %1; it writes pictures as %2, and glyphs as .gly</source>
        <translation>Tessorin n’écrit pas de %1 ; il écrit les images en %2, et les glyphes en .gly</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Déposé</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Colour %1: red %2, green %3, blue %4</source>
        <translation>Couleur %1 : rouge %2, vert %3, bleu %4</translation>
    </message>
    <message>
        <source>Red level of the colour, 0 to 3</source>
        <translation>Niveau de rouge de la couleur, de 0 à 3</translation>
    </message>
    <message>
        <source>Green level of the colour, 0 to 3</source>
        <translation>Niveau de vert de la couleur, de 0 à 3</translation>
    </message>
    <message>
        <source>Blue level of the colour, 0 to 3</source>
        <translation>Niveau de bleu de la couleur, de 0 à 3</translation>
    </message>
</context>
</TS>
