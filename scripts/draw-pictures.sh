#!/usr/bin/env bash
# Draws the program's pictures into resources/bilder (needs ImageMagick and
# fonts-liberation). The results are committed; run this only to change them.
# The program's own pictures are BMP: Qt reads them without an image plugin.
set -euo pipefail
cd "$(dirname "$0")/../resources/bilder"
IM=/usr/bin/convert
FONT=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
FONT_REGULAR=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf

# Main-menu banner: 468 x 60, 24-bit.
$IM -size 468x60 gradient:'#003300-#00802b' \
    -fill '#ffffff' -stroke '#ffffff' -strokewidth 2 -draw 'circle 34,30 34,8' \
    -fill '#003300' -stroke none -draw 'polygon 34,16 46,25 41,39 27,39 22,25' \
    -font "$FONT" -pointsize 30 -fill '#ffffff' -annotate +66+38 'RI-Razave' \
    -font "$FONT_REGULAR" -pointsize 14 -fill '#ccffcc' -annotate +250+26 'Rechenhelfer für' \
    -annotate +250+44 'Kickvista-Manager' \
    -type TrueColor BMP3:banner.bmp

# The information window's picture: 128 x 127, 24-bit, a neutral badge.
$IM -size 128x127 xc:'#000080' \
    -fill '#00ffff' -draw 'circle 64,48 64,22' \
    -draw 'ellipse 64,122 46,40 180,360' \
    -font "$FONT" -pointsize 18 -fill '#000080' -annotate +44+56 'RI' \
    -type TrueColor BMP3:autorfoto.bmp

# Application icon: 32 x 32, 16 colours, a ball on green; the .ico is for
# the Windows executable.
$IM -size 32x32 xc:'#008000' \
    -fill '#ffffff' -stroke '#000000' -draw 'circle 16,16 16,3' \
    -fill '#000000' -stroke none -draw 'polygon 16,10 21,14 19,20 13,20 11,14' \
    -colors 16 -depth 4 mainicon.png
$IM mainicon.png BMP3:mainicon.bmp
$IM mainicon.png -colors 16 mainicon.ico
rm -f mainicon.png

# Information window icon: 32 x 32, 16 colours, an "i" on blue.
$IM -size 32x32 xc:'#000080' \
    -fill '#00ffff' -draw 'circle 16,16 16,2' \
    -font "$FONT" -pointsize 24 -fill '#000080' -annotate +12+25 'i' \
    -colors 16 -depth 4 info.png
$IM info.png -colors 16 info.ico
$IM info.ico BMP3:info.bmp
rm -f info.png info.ico

# The desktop menu's icons (hicolor 48, 64, 128, 256 px): the application icon
# drawn again at each size, same ball on green, in full colour. No time stamps,
# so drawing them again changes nothing.
mkdir -p ../../packaging/icons
for px in 48 64 128 256; do
    f=$(awk "BEGIN { print $px / 32 }")
    $IM -size "${px}x${px}" xc:'#008000' \
        -fill '#ffffff' -stroke '#000000' -draw "scale $f,$f circle 16,16 16,3" \
        -fill '#000000' -stroke none -draw "scale $f,$f polygon 16,10 21,14 19,20 13,20 11,14" \
        -strip -define png:exclude-chunks=date,time "PNG24:../../packaging/icons/ri-razave-$px.png"
done
