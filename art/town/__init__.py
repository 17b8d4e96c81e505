"""The town: its streets, scenery and scenes."""
