"""The people of the town: one skeleton, their models, their clips and their controllers."""
