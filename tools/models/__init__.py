"""Procedural content of Hero Circle: rig, role models, weapons, animation clips, effects."""
