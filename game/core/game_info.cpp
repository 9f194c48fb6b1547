// placeholder removed once the game's first files land
