"""Everything in 3D that is neither town nor people: obstacles, pickups, level buttons, the wheel."""
