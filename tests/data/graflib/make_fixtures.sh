#!/bin/sh
# Regenerates the codec fixtures of this folder from picture.ppm (7 x 5, eight
# colours, runs inside rows and across a row end) and gradient.ppm (19 x 13).
# Run once by hand in this folder (ImageMagick 6.9.11 and libjpeg-turbo 2.1.5
# of Debian 12); the tests only read the results.
set -e
IM=/usr/bin/convert

# TGA files written by ImageMagick, and ImageMagick's own decodes of them.
# ImageMagick 6 writes and reads TGA rows in stored order and keeps the origin
# as an orientation tag: -flip before -orient BottomLeft stores the picture
# bottom row first, and -auto-orient gives the picture the origin describes.
tga() { # name orientation compression type
    if [ "$2" = BottomLeft ]; then flip=-flip; else flip=; fi
    $IM picture.ppm $flip -orient $2 -compress $3 -type $4 $1.tga
}
tga im_type2_top     TopLeft    none TrueColor
tga im_type2_bottom  BottomLeft none TrueColor
tga im_type10_top    TopLeft    RLE  TrueColor
tga im_type10_bottom BottomLeft RLE  TrueColor
tga im_type1         TopLeft    none Palette
tga im_type9         BottomLeft RLE  Palette
tga im_type3         BottomLeft none Grayscale
tga im_type11        TopLeft    RLE  Grayscale
for f in im_type2_top im_type2_bottom im_type10_top im_type10_bottom im_type1 im_type9; do
    $IM $f.tga -auto-orient -depth 8 rgb:$f.rgb
done
for f in im_type3 im_type11; do
    $IM $f.tga -auto-orient -depth 8 gray:$f.gray
done

# JPEG files and djpeg's decodes of them (djpeg writes CMYK as RGB, r = c x k / 255).
cjpeg -quality 85 -outfile colour.jpg gradient.ppm
cjpeg -quality 85 -grayscale -outfile grey.jpg gradient.ppm
$IM gradient.ppm -colorspace CMYK -quality 85 cmyk.jpg
djpeg -pnm -outfile colour.ppm colour.jpg
djpeg -pnm -outfile grey.pgm grey.jpg
djpeg -pnm -outfile cmyk.ppm cmyk.jpg
