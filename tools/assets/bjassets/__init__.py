# Helpers shared by the asset generators: property lists, drawing, atlases, bitmap fonts, geometry.
