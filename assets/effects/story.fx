// Grandpa's teleport. Both sheets are added to the scene.

// The shaft of light that he comes down in.
sheet episode_final_lula2 10x1 96x272 zoom=.85 y=-136
  pass
    pillar y=260>142@.25 size=30>112@.4>30 tall=310 colour=#3fe0c8 alpha=1>1@.6>0
    pillar y=260>142@.25 size=10>46@.4>2 tall=310
  teal
    wave at=.2 life=.8 size=30>104:out width=16>1
    ring count=3 at=0|.5 life=.6 y=250>10:out flat=.3 size=40>96 width=8>3

// The glitter that it leaves.
sheet episode_final_lula 10x1 120x156 zoom=.88 scaleY=1.2 y=-24
  pass ramp=#8a6a1a,#d9a93c,#ffe9a8,#fff glow=#ffb52b/.6 halo=10 blur=1
    flash life=.45 size=50>90@.3>0
    star life=.5 size=100>150@.3>0 tall=140>200@.3>1
    arc count=3 at=0|.45 life=.65 flat=.3 y=-60>40|130:out size=120>80 from=0>420 to=200>620 width=16>2
    star count=12 at=.1~.55 life=.45 x=-52~52 y=-60~40>0~110 size=0>26@.3>0
