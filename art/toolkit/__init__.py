"""Modelling tools shared by the bake stages. Everything is authored in the game's own space:
left-handed, y up, z forward, x to the right, angles in degrees."""
