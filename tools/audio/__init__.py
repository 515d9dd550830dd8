"""Synthesised sounds and music of Hero Circle."""
