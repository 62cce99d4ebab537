// The sorcery scientist and the legend, who strike the whole wave.

// The exhaust of the scientist's lift-off, hung from its top.
sheet madou_effect2 10x3 48x84 scaleX=2.4 scaleY=2.4 zoom=.87 loop=1 y=104 feather=3
  pass ramp=#8f9bb8/.7,#c9d4e8/.85,#f1f6ff/.9 blur=2 warp=6 flow=-200
    soft count=14 at=0|1 life=.9 x=0>-56~56:in y=-90>-190:out size=20>64@.7>0
  cyan warp=7 grain=16 streak=3 flow=-600
    flame y=-78 turn=180 size=64 tall=160 alpha=.92
    ring count=2 at=0|1 flat=.3 y=-10>-130 size=50>100 width=10>0

// The beam from orbit, standing on its foot.
sheet madou_effe 3x1 168x272 scaleY=1.5 loop=1 y=-204 feather=2
  cyan blur=0 warp=7 grain=14 streak=12 flow=-500
    beam y=240 size=128 tall=400
    soft y=44 size=160 tall=88
  cyan blur=1.5
    ring count=4 y=70|430>160|520 flat=.22 size=148 width=9
    bolt count=2 x=-54|162 y=420 angle=-90 size=370 width=4 jag=12

// The field that it opens: a sphere of plasma, set high in its cell so that it closes round the wave.
sheet madou_effect01_11 3x2 208x288 loop=1 y=40
  pass ramp=#0a7fd1/.35,#14dcf5/.45,#b0fbff/.7,#fff/.9 blur=2 warp=3 flow=60
    disc size=186 alpha=.25
    soft size=130
  cyan blur=.6 halo=5 gain=1.1
    ring size=188 width=4
    lattice size=194 turn=0>60 alpha=.6
    bolt count=6 angle=0|360>60|420 reach=14 size=74 width=2.6 jag=8
    arc count=2 tilt=25|-75 flat=.3 size=200 from=0>360 to=250>610 width=12

// The legend's dashing cut.
sheet legend_effect01 5x4 208x176 zoom=.9 feather=3
  platinum blur=2 gain=1.15 erode=0>0@.55>.6 warp=0>4
    arc size=186>194 x=8 from=215>170@.4>0 to=100>-90@.35>-120:out width=36>66@.3>16
    arc at=.12 life=.8 size=110>130 x=14 from=180>-60:out to=90>-100@.5>-120:out width=20>3
  holy blur=1
    star at=.1 life=.6 x=70 y=44 size=10>84@.3>0
    twinkles count=5 angle=-60~120 reach=70~88

// His last blow: swords of light rain down round one great blade.
sheet legend_effect03 4x4 288x168 scaleY=3.4 zoom=.9 y=-44 feather=3
  pass alpha=.4>1@.15>1@.5>0
    pillar y=190 size=60>300@.25:out tall=460 colour=#c3d0ff/.8
    pillar count=9 x=-120|150 y=120~200 size=10~26 tall=260~400 colour=#fff alpha=0~.9>.9~0>0~.9
  platinum blur=2 erode=0>0@.6>.7
    sigil at=.05 life=.95 flat=.42 size=120>300@.2:out turn=0>60
    wave count=2 at=.14|.6 size=60>316:out width=30>2
    ray count=9 at=.14 life=.4 angle=15|184 reach=60>120:out size=150>60 tall=30>4
  pass glow=#dfe7ff halo=10 alpha=1>1@.8>0
    sword count=6 at=.1|.4 x=-122|170 y=400>30~110@.12:in size=38
    sword y=460>140@.15:in size=96
  holy blur=1.5
    star count=18 at=.2~.65 life=.35 x=-140~140 y=-30~100>100~280 size=0>34@.3>0
